/*
 * Gives the table of synchronised entities its indexes by state and by genre.
 */
#include "school/synchro/EntiteSync.h"

using namespace Qt::StringLiterals;

TXiEntiteSync_Base::TXiEntiteSync_Base() : TXiClientServeur(u"TXiEntiteSync"_s) {
    FIndexEtat = CreerIndex(false, {u"EtatSynchro"_s});
    FIndexGenre = CreerIndex(false, {u"GenreEntite"_s});
}
