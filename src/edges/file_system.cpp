#include "edges/file_system.h"

#ifndef LOTTO49_DATA_DIR
#define LOTTO49_DATA_DIR "/usr/local/share/lotto49"
#endif

namespace lotto49 {

std::string FileSystem::installedDataDirectory() { return LOTTO49_DATA_DIR; }

}  // namespace lotto49
