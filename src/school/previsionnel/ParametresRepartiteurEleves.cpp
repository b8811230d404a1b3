/*
 * Supplies the labels and settings of the criteria that spread pupils over next year's classes.
 * Settings sit in an array indexed by criterion ordinal, so the enumeration's order decides which
 * slot each function reads or writes. Defaults are built whole, ImposerCriteresFixes then
 * overrides a few slots in place, and CriteresActifs extracts the on/off flags.
 */
#include "school/previsionnel/ParametresRepartiteurEleves.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Effectif, "Effectif")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Absenteisme, "Absentéisme")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Age, "Age")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Classe, "Ancienne classe")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Comportement, "Comportement")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_NiveauScolaire, "Niveau scolaire")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Options, "Options")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Redoublants, "Redoublants")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Regime, "Régime")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Sexe, "Sexe")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_VoeuxRegroupement, "Regroupements")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_VoeuxSeparation, "Séparations")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_EtablissementOrigine, "Établissement d'origine")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_NC, "NC")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Regrouper, "Regrouper")
TAV_RESSOURCE(Type_ParametresRepartiteurEleves, RS_Repartir, "Répartir")

QString LibelleCritere(TypeCritereRepartition ACritere) {
// Pastes the short name onto the resource prefix: Age gives
// Type_ParametresRepartiteurEleves_RS_Age. Both label functions use it, so it is undefined only at
// the end of the second.
#define TAV_LIBELLE(NOM) ChargerChaineRessourceTraduite(Type_ParametresRepartiteurEleves_RS_##NOM)
    switch (ACritere) {
    case crEffectif: return TAV_LIBELLE(Effectif);
    case crAbsenteisme: return TAV_LIBELLE(Absenteisme);
    case crAge: return TAV_LIBELLE(Age);
    case crClasse: return TAV_LIBELLE(Classe);
    case crComportement: return TAV_LIBELLE(Comportement);
    case crNiveauScolaire: return TAV_LIBELLE(NiveauScolaire);
    // Both option criteria share one label, so the text alone does not tell them apart.
    case crOptions1:
    case crOptions2: return TAV_LIBELLE(Options);
    case crRedoublants: return TAV_LIBELLE(Redoublants);
    case crRegime: return TAV_LIBELLE(Regime);
    case crSexe: return TAV_LIBELLE(Sexe);
    case crVoeuxRegroupement: return TAV_LIBELLE(VoeuxRegroupement);
    case crVoeuxSeparation: return TAV_LIBELLE(VoeuxSeparation);
    case crEtablissementOrigine: return TAV_LIBELLE(EtablissementOrigine);
    }
    // Reached only by a value that matches no case, such as 14 cast to the enumeration.
    return TAV_LIBELLE(NC);
}

QString LibelleGenreRepartition(TypeGenreRepartition AGenre) {
    switch (AGenre) {
    case grHeterogene: return TAV_LIBELLE(Regrouper);
    case grHomogene: return TAV_LIBELLE(Repartir);
    }
    return TAV_LIBELLE(NC);
#undef TAV_LIBELLE
}

TypeParametresRepartition ParametresRepartitionParDefaut() {
    TypeParametresRepartition r{};
    for (int c = 0; c < NombreCriteresRepartition; ++c) {
        // Compares ordinals: c = 2 (crAge) gives active, spread, weight 1, while c = 3 (crClasse)
        // gives inactive, gathered, weight 1.
        const bool actif = c == crEffectif || c == crAge || c == crSexe;
        const bool regrouper = c == crClasse || c == crOptions1 || c == crVoeuxRegroupement;
        r[size_t(c)] = {actif, regrouper ? grHeterogene : grHomogene, 1};
    }
    return r;
}

// Works in place on the caller's settings. The headcount slot is replaced whole, but the two wish
// criteria only have their Genre forced: their Actif and Poids stay as the caller chose them.
void ImposerCriteresFixes(TypeParametresRepartition &AParametres) {
    AParametres[crEffectif] = {true, grHomogene, 1};
    AParametres[crVoeuxRegroupement].Genre = grHeterogene;
    AParametres[crVoeuxSeparation].Genre = grHomogene;
}

std::array<bool, NombreCriteresRepartition>
CriteresActifs(const TypeParametresRepartition &AParametres) {
    // Keeps the ordinal as index: the default settings give true at 0, 2 and 10 and false
    // elsewhere.
    std::array<bool, NombreCriteresRepartition> r{};
    for (size_t c = 0; c < r.size(); ++c) r[c] = AParametres[c].Actif;
    return r;
}
