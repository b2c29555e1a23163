/*
 * Loads the shipped content one path at a time, each in a guarded call of its own, and picks the
 * loader by the kind of the parsed file.
 */
#include "engine/content/content_files.h"
#include "engine/content/content_loader.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryFileLoads) {
    ContentFiles& files = ContentFiles::Current();
    for (const std::string& path : files.List()) {
        Guarded([&] {
            if (ContentFiles::KindOf(files.Parse(path)) == FileKind::Scene) {
                // A built scene is destroyed before the next path is loaded.
                DestroyNow(ContentLoader::Current().BuildScene(path));
            } else {
                Assets::Load(path);
            }
        });
    }
}

}  // namespace
}  // namespace engine
