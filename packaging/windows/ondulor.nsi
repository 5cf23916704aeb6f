; The Windows setup program: per machine into Program Files (the setup asks for elevation), or
; per user into %LOCALAPPDATA%\Programs when the user chooses so or has no administrator's rights.
; A Start menu shortcut, an entry in Apps & features, and an uninstaller that leaves every user's
; settings in place; /S installs and uninstalls silently, /AllUsers and /CurrentUser choose the
; mode. An installed version is updated where it is, in its mode. Both wait for a running
; Ondulor to be closed first. scripts/windows-installer.sh gives the defines: BUILD (the build's
; setup.nsh, with the version, publisher, copyright, web site and the running program's mark),
; STAGE (the installed files, with the list of them, installed-files.txt), REMOVE_FILES and
; REMOVE_FOLDERS (the lines that delete them), SIZE_KB, ICON and OUTFILE.

!include "${BUILD}"

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ondulor"
!define FILE_LIST "installed-files.txt"

Name "Ondulor"
OutFile "${OUTFILE}"
BrandingText "Ondulor ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Ondulor"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include TextFunc.nsh
!include WinMessages.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

Var OldVersion  ; the version found installed, which the setup updates in place
Var GivenFolder  ; the folder /D gives

!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceNote)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW LicenceShow
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunOndulor
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's own four languages; the setup shows the one of the system when it is among them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Swedish"
; NSIS's Finnish has no words for the install mode page.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Valitse käyttäjät"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Valitse, kenelle $(^NameDA) asennetaan."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP \
  "Valitse, asennetaanko $(^NameDA) vain sinulle vai kaikille tämän tietokoneen käyttäjille. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Asenna kaikille tämän tietokoneen käyttäjille"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Asenna vain minulle"
!insertmacro MUI_LANGUAGE "Finnish"
!include "words.nsh"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Ondulor"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Ondulor setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

!include "running.nsh"
!insertmacro CLOSE_ONDULOR_FUNCTIONS ""
!insertmacro CLOSE_ONDULOR_FUNCTIONS "un."

; An installed version is updated where it is and in its mode, unless the command line names a
; mode. Only a mode this setup may write is looked at: without an administrator's rights, an
; install for every user cannot be updated, and the user gets an install of their own.
Function FindInstalled
  ${StrStr} $0 $MultiUser.Parameters "/AllUsers"
  ${StrStr} $1 $MultiUser.Parameters "/CurrentUser"
  ${If} "$0$1" != ""
    Return
  ${EndIf}
  ${If} $MultiUser.Privileges == "Admin"
  ${OrIf} $MultiUser.Privileges == "Power"
    ReadRegStr $OldVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $OldVersion != ""
      Call MultiUser.InstallMode.AllUsers
      Return
    ${EndIf}
  ${EndIf}
  ReadRegStr $OldVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $OldVersion != ""
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
FunctionEnd

; A folder given with /D wins over the mode's and the installed version's, which MultiUser
; would put in its place.
Function .onInit
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call FindInstalled
  ${If} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
FunctionEnd

; The copy that an uninstall run in place leaves to remove its program file waits for it to end,
; for half a minute at most; its own file goes at the next start of Windows.
Function un.RemoveAfterUninstall
  ${For} $0 1 60
    Delete "$INSTDIR\uninstall.exe"
    ${IfNotThen} ${FileExists} "$INSTDIR\uninstall.exe" ${|} ${Break} ${|}
    Sleep 500
  ${Next}
  RMDir "$INSTDIR"
  Delete /REBOOTOK "$EXEPATH"
  Quit
FunctionEnd

Function un.onInit
  ${un.GetParameters} $0
  ${un.GetOptions} $0 "/RemoveAfterUninstall" $1
  ${IfNot} ${Errors}
    Call un.RemoveAfterUninstall
  ${EndIf}
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Function WelcomeShow
  ${If} $OldVersion != ""
    SendMessage $mui.WelcomePage.Text ${WM_SETTEXT} 0 "STR:$(UpdateWelcome)"
  ${EndIf}
FunctionEnd

; An update goes from the licence straight to the install.
Function LicenceShow
  ${If} $OldVersion != ""
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:$(^InstallBtn)"
  ${EndIf}
FunctionEnd

; An update keeps the folder and the mode of the installed version.
Function SkipWhenUpdating
  ${If} $OldVersion != ""
    Abort
  ${EndIf}
FunctionEnd

; An elevated setup would start the program elevated, and perhaps as another account than the
; one logged on; the shell starts it as the user whose desktop it is.
Function RunOndulor
  ${If} $MultiUser.Privileges == "Admin"
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\ondulor.exe"'
  ${Else}
    Exec '"$INSTDIR\ondulor.exe"'
  ${EndIf}
FunctionEnd

; The files of the installed version, as its list names them; those the new version lacks would
; stay behind otherwise. A version without a list has the files of this one, and only its
; program file may still be held by the program that has just ended. Only names inside the
; folder are followed, as the list lies in a folder its user may write. Pushes how many files
; stayed.
Function RemoveListedFiles
  StrCpy $3 0
  ClearErrors
  FileOpen $0 "$INSTDIR\${FILE_LIST}" r
  ${If} ${Errors}
    Delete "$INSTDIR\ondulor.exe"
    ${If} ${FileExists} "$INSTDIR\ondulor.exe"
      Push 1
    ${Else}
      Push 0
    ${EndIf}
    Return
  ${EndIf}
  ${Do}
    ClearErrors
    FileRead $0 $1
    ${If} ${Errors}
      ${ExitDo}
    ${EndIf}
    ${TrimNewLines} $1 $1
    ; The list itself, open here, is written anew.
    ${StrStr} $2 $1 ".."
    ${If} $1 == ""
    ${OrIf} $1 == "${FILE_LIST}"
    ${OrIf} $2 != ""
      ${Continue}
    ${EndIf}
    ${StrStr} $2 $1 ":"
    ${If} $2 != ""
      ${Continue}
    ${EndIf}
    StrCpy $2 $1 1 -1
    ${If} $2 == "\"
      RMDir "$INSTDIR\$1"
    ${Else}
      Delete "$INSTDIR\$1"
      ${If} ${FileExists} "$INSTDIR\$1"
        IntOp $3 $3 + 1
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $0
  Push $3
FunctionEnd

Section
  Call CloseOndulor
  SetOutPath "$INSTDIR"
  ; A program that has just ended may hold its files a moment longer.
  ${For} $R0 1 20
    Call RemoveListedFiles
    Pop $R1
    ${IfThen} $R1 = 0 ${|} ${Break} ${|}
    Sleep 500
  ${Next}
  ClearErrors
  ${If} $R1 = 0
    File /r "${STAGE}\*.*"
  ${EndIf}
  ${If} ${Errors}
  ${OrIf} $R1 <> 0
    MessageBox MB_OK|MB_ICONSTOP "$(FilesNotWritten)" /SD IDOK
    SetErrorLevel 2
    Abort "$(FilesNotWritten)"
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ondulor.lnk" "$INSTDIR\ondulor.exe"

  ; The uninstaller is told the mode it was installed in, so that it cleans the same places.
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Ondulor"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "$(AppsComment)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_SITE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${WEB_SITE}"
  ; New versions are published on the web site.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLUpdateInfo" "${WEB_SITE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$2$1$0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ondulor.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  ; NSIS's uninstaller copies itself out of the folder and returns at once, with no exit code,
  ; unless `_?=` runs it in place; so run, it moves itself out at its end (Section "Uninstall").
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.FilesStay
  MessageBox MB_OK|MB_ICONSTOP "$(FilesNotRemoved)" /SD IDOK
  SetErrorLevel 2
  Abort "$(FilesNotRemoved)"
FunctionEnd

; Only what the setup put there goes: a settings file beside the program (a per-user install
; keeps its settings there) stays, and so does the folder that holds it. When a file of the
; program cannot be removed, the entry, the shortcut and the uninstaller stay, so that the
; uninstall can be run again.
Section "Uninstall"
  Call un.CloseOndulor
  ; A program that has just ended may hold its files a moment longer.
  StrCpy $R1 1
  ${For} $R0 1 20
    ClearErrors
    !include "${REMOVE_FILES}"
    ${IfNot} ${Errors}
      StrCpy $R1 0
      ${Break}
    ${EndIf}
    Sleep 500
  ${Next}
  ${If} $R1 <> 0
    Call un.FilesStay
  ${EndIf}
  !include "${REMOVE_FOLDERS}"
  Delete "$SMPROGRAMS\Ondulor.lnk"
  ; Run in place, the uninstaller holds its own file open: a copy of it removes that file and
  ; the folder once this process has ended.
  Delete "$INSTDIR\uninstall.exe"
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    GetTempFileName $0
    Rename $0 "$0.exe"
    CopyFiles /SILENT "$EXEPATH" "$0.exe"
    Exec '"$0.exe" /RemoveAfterUninstall /S _?=$INSTDIR'
  ${EndIf}
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The start with the session, which the Reminders window sets for the user who ticked it.
  DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Ondulor"
SectionEnd
