; The Vordex installer for Windows (64-bit), built by make-installer.sh,
; which defines VERSION, VERSION4, SOURCE_DIR, OUTFILE, GENERATED (the folder
; of the generated include files), SIZE_KB and, when there is one, ICON.
;
; A per-user installation: no administrator rights, the program under
; %LOCALAPPDATA%\Programs\Vordex, everything else in HKCU. The file types
; get "Open with Vordex" through a ProgID of our own, listed in each
; extension's OpenWithProgids and in the application's SupportedTypes; an
; extension's default value is never changed, except that .vds, Vordex's own
; source type, gets our ProgID when nothing else has claimed it. The
; uninstaller removes what the installer wrote and nothing else: the working
; directory (%APPDATA%\Vordex, with the profiles and port setups) and the
; program's own settings (HKCU\Software\Vordex) stay.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS Win10
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define APP_NAME "Vordex"
!define APP_EXE "vordex.exe"
!define UNINSTALLER "uninstall.exe"
!define CLASSES "Software\Classes"
!define APP_KEY "${CLASSES}\Applications\${APP_EXE}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_NAME}"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
; An update goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"
ShowInstDetails hide
ShowUninstDetails hide

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1038 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1038 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "FileDescription" "${APP_NAME} ${VERSION} telepítő"
VIAddVersionKey /LANG=1038 "LegalCopyright" "${APP_NAME}"

; The working directory the uninstaller leaves alone, as the program names it.
Var WorkDir

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP_EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "A Vordex indítása"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "A Vordex eltávolítása a gépről. A munkakönyvtár ($WorkDir) a profilokkal és a portbeállításokkal megmarad."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Hungarian"

Function un.onInit
  SetShellVarContext current
  ReadRegStr $WorkDir HKCU "Software\Vordex" "InitDir"
  ${If} $WorkDir == ""
    StrCpy $WorkDir "$APPDATA\Vordex"
  ${EndIf}
FunctionEnd

; Waits until FILE can be written, that is until Vordex is closed: a running
; program cannot be replaced or removed. A silent run gives up at once.
!macro WaitUntilClosed FILE
  ${Do}
    ClearErrors
    ${IfNot} ${FileExists} "${FILE}"
      ${Break}
    ${EndIf}
    FileOpen $0 "${FILE}" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "A Vordex fut. Zárja be, és próbálja újra." /SD IDCANCEL IDRETRY +2
    Abort "A Vordex fut: zárja be, és indítsa újra a műveletet."
  ${Loop}
!macroend

; An extension whose "Open with" list offers PROGID.
!macro Associate EXTENSION PROGID
  WriteRegNone HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}"
  WriteRegStr HKCU "${APP_KEY}\SupportedTypes" "${EXTENSION}" ""
!macroend

; Takes PROGID off the extension's list; the key goes only when nothing
; else is left in it.
!macro Unassociate EXTENSION PROGID
  DeleteRegValue HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids"
  ReadRegStr $0 HKCU "${CLASSES}\${EXTENSION}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "${CLASSES}\${EXTENSION}" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXTENSION}"
!macroend

; A ProgID of ours, opening its files in Vordex.
!macro ProgId PROGID DESCRIPTION
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "FriendlyTypeName" "${DESCRIPTION}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${APP_EXE},0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
!macroend

Section "Vordex"
  SetShellVarContext current
  !insertmacro WaitUntilClosed "$INSTDIR\${APP_EXE}"
  ; An earlier version's files go first, so none of them outlive it.
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ExecWait '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}/*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}" "" "$INSTDIR\${APP_EXE}" 0 \
    SW_SHOWNORMAL "" "Forrás- és NC programok feldolgozása, szerkesztése és küldése CNC gépekre"

  WriteRegStr HKCU "${APP_KEY}" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKCU "${APP_KEY}\DefaultIcon" "" "$INSTDIR\${APP_EXE},0"
  WriteRegStr HKCU "${APP_KEY}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
  !include "${GENERATED}/associate.nsh"
  ; Vordex's own source type opens in Vordex unless another program has it.
  ReadRegStr $0 HKCR ".vds" ""
  ${If} $0 == ""
    WriteRegStr HKCU "${CLASSES}\.vds" "" "Vordex.Source"
  ${EndIf}

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP_EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro WaitUntilClosed "$INSTDIR\${APP_EXE}"

  ; The installed files one by one (the list is the portable folder's), so
  ; that nothing the user put into the folder is lost.
  !include "${GENERATED}/uninstall-files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${APP_NAME}.lnk"

  !include "${GENERATED}/unassociate.nsh"
  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd
