; A running Ondulor holds a mutex named after its mark, in the Global\ namespace or, where
; another user's stands there, in its own session's, and a hidden window of the mark's class
; (platform/RunningMark_win.cpp). The setup and the uninstaller wait for it to be closed: they
; ask the user (Retry / Cancel) or, when silent, ask the program as Windows does, with WM_CLOSE
; to its window, on which it saves its settings and ends. A program that stays, or the user's
; Cancel, stops them with a non-zero exit code.

!define SYNCHRONIZE 0x00100000
!define ERROR_ACCESS_DENIED 5

; Sets $3 to 1 when the mutex NAME opens, or exists but is closed to this user.
!macro ONDULOR_MARK_FOUND NAME
  System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${NAME}") p .r1 ?e'
  Pop $2
  ${If} $1 != 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $3 1
  ${ElseIf} $2 = ${ERROR_ACCESS_DENIED}
    StrCpy $3 1
  ${EndIf}
!macroend

!macro CLOSE_ONDULOR_FUNCTIONS UN

; Pushes 1 when Ondulor runs, 0 when it does not.
Function ${UN}OndulorRuns
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $3 0
  !insertmacro ONDULOR_MARK_FOUND "Global\${RUNNING_MARK}"
  !insertmacro ONDULOR_MARK_FOUND "Local\${RUNNING_MARK}"
  StrCpy $0 $3
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

Function ${UN}OndulorStays
  SetErrorLevel 2
  Abort "$(OndulorRuns)"
FunctionEnd

; Returns once no Ondulor runs; aborts the setup or the uninstall otherwise.
Function ${UN}CloseOndulor
  Push $0
  Push $1
  Push $2
  ${Do}
    Call ${UN}OndulorRuns
    Pop $0
    ${If} $0 = 0
      ${ExitDo}
    ${EndIf}
    ${IfNot} ${Silent}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(OndulorRuns)" IDRETRY +2
      Call ${UN}OndulorStays
      ${Continue}
    ${EndIf}
    ; A run in another session has no window here to ask.
    FindWindow $1 "${RUNNING_MARK}"
    ${If} $1 == 0
      Call ${UN}OndulorStays
    ${EndIf}
    SendMessage $1 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    ; Its window goes when it has saved its settings and ends.
    ${For} $2 1 60
      Sleep 500
      System::Call 'user32::IsWindow(p r1) i .r0'
      ${IfThen} $0 = 0 ${|} ${Break} ${|}
    ${Next}
    ${If} $0 <> 0
      Call ${UN}OndulorStays
    ${EndIf}
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

!macroend
