/*
 * Creates both containers with the block and empties them in place, so references handed out stay
 * valid.
 */
#include "school/parametres/ParametresVelmar.h"

TParametresVelmar::TParametresVelmar()
    : FCompteurs(Creer<TCompteurIdentBaseDOrigine>(true)),
      FArticlesSupprimes(std::make_unique<TArticlesSupprimes>()) {}

TParametresVelmar::~TParametresVelmar() = default;

void TParametresVelmar::Vider() {
    FCompteurs->Vider();
    FArticlesSupprimes->Vider();
}
