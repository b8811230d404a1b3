/*
 * Completes a school base with the settings and rows that a full verification expects to find. It
 * reads the grid, classes, marking periods and logins already there and builds on them, so a class
 * or period created after the call gets no link. Rows are created without looking for existing
 * ones, so a second call would attempt them all again.
 */
#include "verify/base/BaseNeuveEssai.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Alternance.h"
#include "school/eleves/Authentifiant.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAuthentifiant.h"

using namespace Qt::StringLiterals;

void LignesInitialesDeBaseStockee(TBaseViVur &ABase) {
    ABase.ParametresAnnee->SetNombreSemaines(44);
    TypeRelationAlternancePeriodeCalendrierCalendrier lien =
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
    lien.OrigineCreation = OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
    // The alternance and the period are looked up, not created: both predefined rows must already
    // be in the base.
    lien.NumeroAlternance = ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    lien.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(lien);
    const uint32_t places = ABase.ParametresGrille->GetPlacesParJour();
    // The upper bound is included, as the end of the last place needs a label too: 10 places give
    // 11 values of p and, with two positions each, 22 rows.
    for (uint32_t p = 0; p <= places; ++p)
        for (const TypePositionPlage position : {H_Debut, H_Fin}) {
            TypeLibelleHoraire l = ABase.XiLibelleHoraire->Defaut();
            l.PlaceDansJour = p;
            l.PositionPlage = position;
            // The time is a fraction of a day, one hour per place from 8 h: p = 4 gives 12 / 24 =
            // 0.5, noon.
            l.Horaire = (8.0 + p) / 24;
            ABase.XiLibelleHoraire->Creer(l);
        }
    for (uint32_t s = 0; s < ABase.ParametresGrille->GetSequencesParJour(); ++s)
        ABase.XiSequenceHoraire->Creer(TypeSequenceHoraire{0, s, u"S%1"_s.arg(s + 1), true, true});
    // Every class is paired with every marking period: 2 classes and 3 periods give 6 rows.
    for (const uint32_t c : ABase.XiClasse->TousLesNumeros())
        for (const uint32_t p : ABase.XiPeriodeNotation->TousLesNumeros()) {
            TypeRelationPeriodeNotationClasse r = ABase.XiRelationPeriodeNotationClasse->Defaut();
            r.NumeroClasse = c;
            r.NumeroPeriodeNotation = p;
            ABase.XiRelationPeriodeNotationClasse->Creer(r);
        }
    // The reserved teachers' logins are given by the teacher service, with a drawn password.
    for (const uint32_t n : ABase.XiAuthentifiant->TousLesNumeros()) {
        TypeAuthentifiant a = ABase.XiAuthentifiant->GetExistant(n);
        // Only logins of this kind with a blank password go on; one made of spaces counts as
        // blank, and a password already set is kept.
        if (a.GenreAuthentifiant != GAut_Dizudo ||
            !a.MotDePasse.ValeurEnClair().trimmed().isEmpty())
            continue;
        ABase.RequetesAuthentifiantProfesseur->MotDePasseParDefaut(a.MotDePasse, GAut_Dizudo);
        // The password was filled in the local copy a, so without this call the row would stay
        // blank.
        ABase.XiAuthentifiant->Modifier(n, a);
    }
}
