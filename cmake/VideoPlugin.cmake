# FFmpeg takes 50 ms and 23 MB to load, so it sits in a plug-in that the first video opens. A build without
# FFmpeg has no plug-in, and shows thumbnails.
pkg_check_modules(FFMPEG IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
if(FFMPEG_FOUND)
    add_library(video_plugin MODULE engine/services/plugin/VideoPlugin.cpp)
    target_link_libraries(video_plugin PRIVATE PkgConfig::FFMPEG)
    set_target_properties(video_plugin PROPERTIES
        PREFIX "" OUTPUT_NAME video-plugin LIBRARY_OUTPUT_DIRECTORY ${BRENVALE_CONTENT_DIR})
    add_dependencies(engine video_plugin)
endif()
