namespace vistrel {

/// The linear formulas tool joins the registry once its screen is built; its formula rules stand on their own.
void registerLineaireFormules() {}

} // namespace vistrel
