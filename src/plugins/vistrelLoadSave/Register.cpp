namespace vistrel {

void registerVistrelLoadSave() {}

} // namespace vistrel
