# The service test overlay run by its script: every button pressed, every
# dialog answered; the log must show each operation's answer, and the last
# button quits the program. No URL opener is on the PATH, so the link
# buttons open nothing; the quit dialog's texts are the English ones.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK_DIR}/no-tools" LC_ALL=C
          ${EXE} --headless --scene ServiceTest --server off --screen 1280x720 --seed 3
          --frames 3000 --data-dir ${WORK_DIR}/data --log ${WORK_DIR}/run.log
          --input ${SCRIPT}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the overlay run exited with ${code}")
endif()
file(READ "${WORK_DIR}/run.log" log)
set(answers
  "_RateApp = true"
  "ZeloUI: OnClickUI: _RateApp = _LAITER"
  "_RateAppGoto = done"
  "_OpenSite = done"
  "_MoreGames = done"
  "_ShareLink = done"
  "_ShareImage = done"
  "_ChangeOrientation = 1"
  "OnSettingClosed: false"
  "OnSettingClosed: true"
  "ZeloGUI: OnSettingFinish: ... "
  "_BannerShow = "
  "_BannerHide = done"
  "_BannerFonSet = true"
  "_BannerFonColor = "
  "_BannerSetGravity = BOTTOM_RIGHT"
  "InterstitialShow: OnClosed: status = "
  "_RewardIsReady = "
  "_RewardGetTime = "
  "OnRewardShow: _isFinish = "
  "RewardShowIgnore: _isFinish = "
  "_AppQuitTry: _eButtonResponse = _LAITER"
  "_AppQuit = quitting")
foreach(answer IN LISTS answers)
  string(FIND "${log}" "${answer}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no answer in the log: '${answer}'")
  endif()
endforeach()
string(FIND "${log}" "Stop: after 3000 frames" ranOut)
if(NOT ranOut EQUAL -1)
  message(FATAL_ERROR "the AppQuit button did not end the run")
endif()
