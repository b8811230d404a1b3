/*
 * Adds occupations to the collections keyed by number, merging where possible, and searches the
 * option rectangles. Both additions look at what the key already holds before they store.
 */
#include "calc/conteneurs/CollectionsPlaceEtDuree.h"

void MappingCardinalEnsemblePlaceEtDuree::AddTo(uint32_t ACle, const TypePlaceEtDuree &AValeur) {
    int32_t pos;
    if (ChercherCle(ACle, pos)) {
        // The set is copied, extended and handed back through Changer rather than edited in place;
        // when the key is absent, the position left by ChercherCle serves for the insertion.
        TypeEnsemblePlaceEtDuree ensemble = PaireParCle(pos).Valeur;
        ensemble.Add(AValeur);
        Changer(pos, ensemble);
    } else {
        TypeEnsemblePlaceEtDuree ensemble;
        ensemble.Add(AValeur);
        Inserer(pos, ACle, ensemble);
    }
}

TypeDomaine TAssociationCardinalPlaceEtDuree_BASE::AjouterPlaceEtDuree(uint32_t ACle,
                                                                       uint32_t APlace,
                                                                       uint32_t ADuree,
                                                                       TypeGenrePeriode APeriode,
                                                                       TypeDomaine ADomaine) {
    TypeDomaine resultat = ADomaine;
    {
        // The cursors and the removals are put right whatever leaves the walk.
        struct TFin {
            // Removal is only noted during the walk and applied here once the cursors are reset,
            // before the merged occupation is stored below.
            TAssociationCardinalPlaceEtDuree_BASE &A;
            ~TFin() {
                A.ReinitialiserCurseurs();
                A.AppliquerSuppressions();
            }
        } fin{*this};
        TypePlaceEtDuree v;
        for (bool ok = PremiereValeurDeCle(ACle, v); ok; ok = ValeurSuivanteDeCle(ACle, v)) {
            if (v.Place != APlace || v.Periode != APeriode) continue;
            if (v.Duree == ADuree) {
                // With 4 slots stored for week 1, adding 4 slots for week 2 stores one occupation
                // over both weeks. A stored 2 slots over exactly the same weeks would give way to
                // the 4.
                resultat = v.Domaine + ADomaine;
            } else if (v.Duree < ADuree && v.Domaine == ADomaine) {
                // The longer occupation replaces it.
            } else {
                // A longer occupation, or a shorter one over other weeks, is passed over and the
                // walk goes on.
                continue;
            }
            MemoriserSuppression(ACle, v);
            break;
        }
    }
    SetAssociation(ACle, TypePlaceEtDuree::Create(APlace, ADuree, APeriode, resultat), true);
    return resultat;
}

bool TypeListeRectOptionSpeciale::EstRectDePoint(TypePointEntier APoint,
                                                 TypePaireRectOptionSpeciale &APaire) const {
    // Reset first, so a miss leaves the default pair, whose key is a real option: only the result
    // tells them apart.
    APaire = TypePaireRectOptionSpeciale();
    for (auto it = constBegin(); it != constEnd(); ++it)
        if (it.value().Droite - it.value().Gauche >= 1 && it.value().Contient(APoint)) {
            APaire.Cle = it.key();
            APaire.Rect = it.value();
            return true;
        }
    return false;
}

bool TypeListeRectOptionSpeciale::EstSuperposition(const TypeRectangleEntier &ARect,
                                                   TypeOptionSpeciale &ACle) const {
    // On a miss ACle keeps the caller's value.
    for (auto it = constBegin(); it != constEnd(); ++it)
        if (it.value().Droite - it.value().Gauche >= 1 && it.value().Rencontre(ARect)) {
            ACle = it.key();
            return true;
        }
    return false;
}
