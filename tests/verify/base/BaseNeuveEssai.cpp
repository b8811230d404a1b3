#include "verify/base/BaseNeuveEssai.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Alternance.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

void LignesInitialesDeBaseStockee(TBaseViVur &ABase) {
    ABase.ParametresAnnee->SetNombreSemaines(44);
    TypeRelationAlternancePeriodeCalendrierCalendrier lien =
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
    lien.OrigineCreation = OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
    lien.NumeroAlternance = ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    lien.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(lien);
    const uint32_t places = ABase.ParametresGrille->GetPlacesParJour();
    for (uint32_t p = 0; p <= places; ++p)
        for (const TypePositionPlage position : {H_Debut, H_Fin}) {
            TypeLibelleHoraire l = ABase.XiLibelleHoraire->Defaut();
            l.PlaceDansJour = p;
            l.PositionPlage = position;
            l.Horaire = (8.0 + p) / 24;
            ABase.XiLibelleHoraire->Creer(l);
        }
    for (uint32_t s = 0; s < ABase.ParametresGrille->GetSequencesParJour(); ++s)
        ABase.XiSequenceHoraire->Creer(TypeSequenceHoraire{0, s, u"S%1"_s.arg(s + 1), true, true});
    for (const uint32_t c : ABase.XiClasse->TousLesNumeros())
        for (const uint32_t p : ABase.XiPeriodeNotation->TousLesNumeros()) {
            TypeRelationPeriodeNotationClasse r = ABase.XiRelationPeriodeNotationClasse->Defaut();
            r.NumeroClasse = c;
            r.NumeroPeriodeNotation = p;
            ABase.XiRelationPeriodeNotationClasse->Creer(r);
        }
}
