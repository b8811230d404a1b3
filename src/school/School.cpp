/*
 * Sets up the school types, registers class meta-information, then declares the layer started once
 * both are done.
 */
#include "school/School.h"

#include "core/socle/CouchesDemarrees.h"
#include "school/parametres/CompteurIdentBaseDOrigine.h"
#include "school/types/TypesScolaires.h"

void InitialiserSchool() {
    InitialiserTypesScolaires();
    TCompteurIdentBaseDOrigine::DeclarerMetaInfoClasse();
    DeclarerCoucheDemarree(QStringLiteral("school"));
}
