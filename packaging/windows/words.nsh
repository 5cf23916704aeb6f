; The setup's and the uninstaller's own words in its four languages; NSIS gives the rest.
; $OldVersion is the installed version the setup updates.

LangString OndulorRuns ${LANG_ENGLISH} \
  "Ondulor is running and must be closed first.$\r$\n$\r$\nClose Ondulor, then choose Retry; Cancel stops here."
LangString OndulorRuns ${LANG_FRENCH} \
  "Ondulor est en cours d'exécution et doit d'abord être fermé.$\r$\n$\r$\nFermez Ondulor, puis choisissez Réessayer ; Annuler arrête ici."
LangString OndulorRuns ${LANG_SWEDISH} \
  "Ondulor körs och måste stängas först.$\r$\n$\r$\nStäng Ondulor och välj sedan Försök igen; Avbryt stoppar här."
LangString OndulorRuns ${LANG_FINNISH} \
  "Ondulor on käynnissä, ja se on suljettava ensin.$\r$\n$\r$\nSulje Ondulor ja yritä sitten uudelleen; Peruuta lopettaa tähän."

LangString FilesNotWritten ${LANG_ENGLISH} \
  "Not all of Ondulor's files could be written in $INSTDIR. Close any program that uses them and run the setup again."
LangString FilesNotWritten ${LANG_FRENCH} \
  "Les fichiers d'Ondulor n'ont pas tous pu être écrits dans $INSTDIR. Fermez les programmes qui les utilisent et relancez l'installation."
LangString FilesNotWritten ${LANG_SWEDISH} \
  "Alla Ondulors filer kunde inte skrivas i $INSTDIR. Stäng de program som använder dem och kör installationen igen."
LangString FilesNotWritten ${LANG_FINNISH} \
  "Kaikkia Ondulorin tiedostoja ei voitu kirjoittaa kansioon $INSTDIR. Sulje ohjelmat, jotka käyttävät niitä, ja suorita asennus uudelleen."

LangString FilesNotRemoved ${LANG_ENGLISH} \
  "Some of Ondulor's files could not be removed from $INSTDIR. Close any program that uses them and run the uninstaller again."
LangString FilesNotRemoved ${LANG_FRENCH} \
  "Certains fichiers d'Ondulor n'ont pas pu être supprimés de $INSTDIR. Fermez les programmes qui les utilisent et relancez la désinstallation."
LangString FilesNotRemoved ${LANG_SWEDISH} \
  "Några av Ondulors filer kunde inte tas bort från $INSTDIR. Stäng de program som använder dem och kör avinstallationen igen."
LangString FilesNotRemoved ${LANG_FINNISH} \
  "Joitakin Ondulorin tiedostoja ei voitu poistaa kansiosta $INSTDIR. Sulje ohjelmat, jotka käyttävät niitä, ja suorita poisto uudelleen."

LangString UpdateWelcome ${LANG_ENGLISH} \
  "Ondulor $OldVersion is installed in $INSTDIR. The setup will update it there to version ${VERSION}, for the same users, keeping everyone's settings.$\r$\n$\r$\n$(^ClickNext)"
LangString UpdateWelcome ${LANG_FRENCH} \
  "Ondulor $OldVersion est installé dans $INSTDIR. L'assistant va le mettre à jour à cet endroit vers la version ${VERSION}, pour les mêmes utilisateurs, en gardant les réglages de chacun.$\r$\n$\r$\n$(^ClickNext)"
LangString UpdateWelcome ${LANG_SWEDISH} \
  "Ondulor $OldVersion är installerat i $INSTDIR. Installationen uppdaterar det där till version ${VERSION}, för samma användare, och behåller allas inställningar.$\r$\n$\r$\n$(^ClickNext)"
LangString UpdateWelcome ${LANG_FINNISH} \
  "Ondulor $OldVersion on asennettu kansioon $INSTDIR. Asennus päivittää sen samaan kansioon versioksi ${VERSION} samoille käyttäjille ja säilyttää kaikkien asetukset.$\r$\n$\r$\n$(^ClickNext)"

; The GPL asks for no acceptance to run the program: the page only shows it.
LangString LicenceNote ${LANG_ENGLISH} \
  "Ondulor is free software: you need not accept this licence to use it. It gives you the right to share and change the program on its terms."
LangString LicenceNote ${LANG_FRENCH} \
  "Ondulor est un logiciel libre : vous n'avez pas à accepter cette licence pour l'utiliser. Elle vous donne le droit de partager et de modifier le programme selon ses termes."
LangString LicenceNote ${LANG_SWEDISH} \
  "Ondulor är fri programvara: du behöver inte godkänna den här licensen för att använda det. Den ger dig rätt att dela och ändra programmet på dess villkor."
LangString LicenceNote ${LANG_FINNISH} \
  "Ondulor on vapaa ohjelma: sinun ei tarvitse hyväksyä tätä lisenssiä käyttääksesi sitä. Lisenssi antaa sinulle oikeuden jakaa ja muuttaa ohjelmaa sen ehtojen mukaisesti."

; The Apps list's comment on the program.
LangString AppsComment ${LANG_ENGLISH} "Biorhythm chart: the physical, emotional, intellectual and intuitional cycles"
LangString AppsComment ${LANG_FRENCH} "Biorythmes : les cycles physique, émotionnel, intellectuel et intuitif"
LangString AppsComment ${LANG_SWEDISH} "Biorytm: de fysiska, emotionella, intellektuella och intuitiva cyklerna"
LangString AppsComment ${LANG_FINNISH} "Biorytmi: fyysinen, emotionaalinen, älyllinen ja intuitiivinen jakso"
