# The arrows between the game's libraries, in one place for the build and
# for the include check (CheckFeatureIncludes.cmake):
# platform <- foundation <- features <- app. A feature reaches another
# feature only by an arrow in this list ("from:to"). The suit book counts a
# suit's pieces with the wardrobe's owned-item rule and dresses the doll.
set(DOLLHOUSE_FEATURE_FOLDERS services dressup room collection dice wheelwish daily outreach)
set(DOLLHOUSE_ALLOWED_FEATURE_LINKS collection:dressup)

# Stops the configure when a feature links a feature the list does not allow.
function(dollhouse_check_feature_links)
  foreach(feature ${ARGN})
    get_target_property(type ${feature} TYPE)
    get_target_property(links ${feature} INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(private_links ${feature} LINK_LIBRARIES)
      list(APPEND links ${private_links})
    endif()
    foreach(link ${links})
      if(link IN_LIST DOLLHOUSE_FEATURE_FOLDERS AND NOT "${feature}:${link}" IN_LIST DOLLHOUSE_ALLOWED_FEATURE_LINKS)
        message(FATAL_ERROR "The feature library '${feature}' links the feature library '${link}', which "
          "DOLLHOUSE_ALLOWED_FEATURE_LINKS (cmake/FeatureDirection.cmake) does not allow; "
          "allowed: ${DOLLHOUSE_ALLOWED_FEATURE_LINKS}")
      endif()
    endforeach()
  endforeach()
endfunction()
