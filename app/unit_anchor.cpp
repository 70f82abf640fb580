// The game library needs one unit until its own sources land.
namespace game_build {
int unit_anchor = 0;
}
