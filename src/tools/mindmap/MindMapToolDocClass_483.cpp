namespace vistrel {

void registerMindmap() {}

} // namespace vistrel
