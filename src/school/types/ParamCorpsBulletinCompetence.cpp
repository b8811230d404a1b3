/*
 * Fills the competence report card records with their first options, starting from the member
 * defaults and changing what each genre needs.
 */
#include "school/types/ParamCorpsBulletinCompetence.h"

TypeOptionsBulletinCompetence
TypeOptionsBulletinCompetence::Create(TypeGenreBulletinCompetence AGenre) {
    TypeOptionsBulletinCompetence r;
    r.AfficherEnseignant = true;
    r.AfficherPourcentage = false;
    r.AfficherPositionnementLSU = true;
    r.AfficherAppreciation = true;
    switch (AGenre) {
    case tGBC_ParMatiere:
        r.AfficherJaugeEvaluation = true;
        r.TypeDeJauge = tJBC_Chronologique;
        r.OptionsAffichage = {tOABC_DetailCompetences};
        break;
    case tGBC_Transversal:
        // Both are already false by default; in the other genre they keep that default.
        r.SaisirNiveauAcquisition = false;
        r.AfficherTsLesElements = false;
        break;
    }
    return r;
}

TypeParamCorpsBulletinCompetence
TypeParamCorpsBulletinCompetence::Create(const TypeGenresBulletinCompetence &AGenres) {
    TypeParamCorpsBulletinCompetence r;
    // An empty choice is replaced, so at least one genre is shown.
    r.GenresAffichable =
        AGenres.EstVide() ? TypeGenresBulletinCompetence{tGBC_ParMatiere} : AGenres;
    // Both records are filled, even for a genre not shown, so adding it to GenresAffichable later
    // finds its options ready.
    for (const TypeGenreBulletinCompetence genre : {tGBC_ParMatiere, tGBC_Transversal})
        r.ParamsParGenre[genre] = TypeOptionsBulletinCompetence::Create(genre);
    return r;
}

void TypeParamCorpsAncienBulletinCompetence::Init() {
    // Every field is assigned, so calling this on a used record resets it completely.
    AfficherAppreciation = true;
    AfficherNombreEvals = false;
    AfficherEtatAcquisition = true;
    AfficherIndicateurClasse = false;
    OrdreDAffichage = tODBC_ServiceDomaine;
}
