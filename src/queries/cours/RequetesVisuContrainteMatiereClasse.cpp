/*
 * Gives the texts of a subject constraint between classes: the name of its kind, and its maximum
 * as a duration. The first depends on the kind alone, save for the weekly order, which also
 * consults FGrille. The second needs the constraint's row, FGrille to convert places, and a
 * duration formatter found through the extension dictionary.
 */
#include "queries/cours/RequetesVisuContrainteMatiereClasse.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "school/types/OutilDuree.h"

TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_MemeDemiJournee, "Même demi-journée")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_MemeJournee, "Même journée")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_DeuxJours, "Deux jours")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_SuccInterdite, "Succession interdite")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_MHDemiJour, "MH demi-journée")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_MHJour, "MH journée")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_ContrainteMatiereClasseOrdreHebdo,
              "Ordre hebdomadaire")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_ContrainteMatiereClasseOrdreCycle,
              "Ordre dans le cycle")
TAV_RESSOURCE(RequetesVisuContrainteMatiereClasse, RS_Aucune, "Aucune")

QString TRequetesVisuContrainteMatiereClasse::StrIncompatibilite(
    TypeIncompatibiliteMatiereClasse AGenre) const {
    // The switch only picks a resource; translation happens once, at the end. A kind without a
    // case leaves the pointer null and gives an empty text, so a new kind needs both a resource
    // and a case.
    const TChaineRessource *texte = nullptr;
    switch (AGenre) {
    case MemeDemiJournee: texte = &RequetesVisuContrainteMatiereClasse_RS_MemeDemiJournee; break;
    case MemeJournee: texte = &RequetesVisuContrainteMatiereClasse_RS_MemeJournee; break;
    case DeuxJours: texte = &RequetesVisuContrainteMatiereClasse_RS_DeuxJours; break;
    case SuccessionInterdite: texte = &RequetesVisuContrainteMatiereClasse_RS_SuccInterdite; break;
    case MaxHDemiJournee: texte = &RequetesVisuContrainteMatiereClasse_RS_MHDemiJour; break;
    case MaxHJournee: texte = &RequetesVisuContrainteMatiereClasse_RS_MHJour; break;
    // The only kind with two wordings: the order is called weekly when the grid's cycle is a week,
    // and an order within the cycle otherwise.
    case OrdreHebdo:
        texte = FGrille.GetGrillesTavEnCycle() == TMG_CycleHebdomadaire
                    ? &RequetesVisuContrainteMatiereClasse_RS_ContrainteMatiereClasseOrdreHebdo
                    : &RequetesVisuContrainteMatiereClasse_RS_ContrainteMatiereClasseOrdreCycle;
        break;
    case Rien: texte = &RequetesVisuContrainteMatiereClasse_RS_Aucune; break;
    default: break;
    }
    return texte ? ChargerChaineRessourceTraduite(*texte) : QString();
}

QString TRequetesVisuContrainteMatiereClasse::StrMaxHeures(uint32_t AContrainte) const {
    const TypeContrainteMatiereClasse *c = FContraintes.Get(AContrainte);
    // No row, a maximum of 0 and no dictionary all show "-", so callers cannot tell them apart.
    // The dictionary must be tested before it is dereferenced below.
    if (!c || c->MaxHeures == 0 || !DictionnaireExtensions()) return QStringLiteral("-");
    TPtr<IOutilDuree> outil;
    if (!TAccesseurDictionnaireExtensions::TryGet(*DictionnaireExtensions(), outil))
        return QStringLiteral("-");
    // Despite its name, MaxHeures counts grid places: a value of 4 means the duration of four
    // places, which FGrille works out before the user-facing formatting.
    return outil->DureeEnChaine(TypeDuree{FGrille.DureeDePlaces(double(c->MaxHeures))});
}
