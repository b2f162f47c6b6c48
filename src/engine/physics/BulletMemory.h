#pragma once

namespace engine {

/// Makes Bullet reuse its small blocks: it asks for several each time a body or a joint enters the world.
/// It holds for the whole process, so it must come before Bullet's first allocation. Repeating it does no harm.
void RecycleBulletMemory();

}  // namespace engine
