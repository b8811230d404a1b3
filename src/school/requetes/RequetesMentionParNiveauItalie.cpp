/*
 * Lists the pupils of a class whose mention for a marking period translates to code 46. The
 * official kind of the period decides whether there is anything to do; the class then gives its
 * level and its school's genre, and each pupil's mention is resolved with those two.
 */
#include "school/requetes/RequetesMentionParNiveauItalie.h"

#include "school/classes/Classe.h"
#include "school/etablissement/Etablissement.h"
#include "school/notation/MentionParNiveauItalie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationEleve.h"
#include "school/requetes/RequetesEleve.h"

TRequetesMentionParNiveauItalie::TRequetesMentionParNiveauItalie(
    TXiMentionParNiveauItalie &AMentionsParNiveau, TXiEleve &AEleves, TXiClasse &AClasses,
    TXiFiliere &AFilieres, TXiRelationPeriodeNotationEleve &AMentionsEleves,
    TXiPeriodeNotation &APeriodesNotation, TXiEtablissement &AEtablissements,
    TRequetesEleve &ARequetesEleve)
    : FMentionsParNiveau(AMentionsParNiveau), FEleves(AEleves), FClasses(AClasses),
      FFilieres(AFilieres), FMentionsEleves(AMentionsEleves), FPeriodesNotation(APeriodesNotation),
      FEtablissements(AEtablissements), FRequetesEleve(ARequetesEleve) {}

TCardinalDynArray
TRequetesMentionParNiveauItalie::ElevesDeClasseAvecCode46(uint32_t AClasse,
                                                          uint32_t APeriode) const {
    TCardinalDynArray r;
    const TypePeriodeNotationOfficielle officielle =
        FPeriodesNotation.PeriodeOfficielleDe(APeriode);
    // Other kinds of period leave here with an empty list, before any class or pupil is read.
    if (officielle != TroisiemeTrimestre && officielle != SecondSemestre &&
        officielle != PeriodeContinue)
        return r;
    const TDateTime debut = FPeriodesNotation.GetDateDebut(APeriode);
    const TDateTime fin = FPeriodesNotation.GetDateFin(APeriode);
    // Level and genre depend on the class alone, so one read serves every pupil of the loop.
    const uint32_t niveau = FClasses.GetNumeroNiveau(AClasse);
    const uint32_t genre =
        FEtablissements.GetNumeroGenreEtablissement(FClasses.GetNumeroEtablissement(AClasse));
    for (const uint32_t eleve : FRequetesEleve.ElevesDeClasseADate(AClasse, debut, fin, false)) {
        // The code is not tested on the mention itself but on the row found for mention, level and
        // genre together, so the same mention can count in one level and not in another.
        const uint32_t mention = FMentionsEleves.MentionDeElevePourPeriode(eleve, APeriode);
        if (FMentionsParNiveau.EstCode46(
                FMentionsParNiveau.PremierMentionParNiveau(mention, niveau, genre)))
            r.append(eleve);
    }
    return r;
}
