/*
 * Answers two questions for a resource given by genre and number: its workload limits and its
 * half-board days. Limits are reached through the resource's own row, whose NumeroContraintes
 * leads to a constraint row, and are copied into one common record. Groups and rooms have no such
 * row here and get only their identity and occurrence count. A class part is redirected to its
 * class for both questions.
 */
#include "school/occupation/RequetesContraintes.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/professeurs/Professeur.h"

#include <set>

namespace {

// The fields the teacher's and the class's constraint rows share.
template <class C> void CopierContraintesCommunes(TypeContraintesRessource &AR, const C &AC) {
    // Instantiated for both row types, so a field belongs here only if both declare it under the
    // same name. The free-day guarantees are copied apart, in the teacher case.
    AR.TravailEnDemiJournee = AC.TravailEnDemiJournee;
    AR.MaxHeuresParJour = AC.MaxHeuresParJour;
    AR.MaxHeuresMatin = AC.MaxHeuresMatin;
    AR.MaxHeuresApresMidi = AC.MaxHeuresApresMidi;
    AR.MaxMatinsTravailles = AC.MaxMatinsTravailles;
    AR.MaxApresMidisTravailles = AC.MaxApresMidisTravailles;
    AR.JoursEcourtesAuPlusTotGarantis = AC.JoursEcourtesAuPlusTotGarantis;
    AR.NombreHeuresEcourteesAuPlusTot = AC.NombreHeuresEcourteesAuPlusTot;
    AR.JoursEcourtesAuPlusTardGarantis = AC.JoursEcourtesAuPlusTardGarantis;
    AR.NombreHeuresEcourteesAuPlusTard = AC.NombreHeuresEcourteesAuPlusTard;
}

} // namespace

TypeContraintesProfesseur
TRequetesContraintes::ContraintesDuProfesseur(uint32_t AProfesseur) const {
    return *FContraintesProfesseurs.GetArticleExistant(
        FProfesseurs.GetArticleExistant(AProfesseur)->NumeroContraintes);
}

TypeContraintesClasse TRequetesContraintes::ContraintesDeLaClasse(uint32_t AClasse) const {
    return *FContraintesClasses.GetArticleExistant(
        FClasses.GetArticleExistant(AClasse)->NumeroContraintes);
}

TypeContraintesRessource TRequetesContraintes::ContraintesDeRessource(TypeGenreRessource AGenre,
                                                                      uint32_t ANumero) const {
    // The zeroing matters: a failed lookup breaks out before identifier runs, and a limit the
    // genre lacks stays 0.
    TypeContraintesRessource r{};
    auto identifier = [&](uint32_t AOccurences) {
        r.Genre = AGenre;
        r.NumeroArticle = ANumero;
        r.NombreDOccurences = AOccurences;
    };
    switch (AGenre) {
    case TypeGenreRessource::Professeur: {
        TypeProfesseur *p = nullptr;
        // Probing first means an absent teacher gives a zero record, where ContraintesDuProfesseur
        // would raise; a missing constraint row still raises.
        if (!FProfesseurs.TrouverArticle(ANumero, p)) break;
        identifier(uint32_t(p->NombreDOccurences));
        const TypeContraintesProfesseur c = ContraintesDuProfesseur(ANumero);
        CopierContraintesCommunes(r, c);
        r.JoursLibresGarantis = c.JoursLibresGarantis;
        r.DemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
        break;
    }
    case TypeGenreRessource::Classe: {
        TypeClasse *classe = nullptr;
        if (!FClasses.TrouverArticle(ANumero, classe)) break;
        identifier(1);
        CopierContraintesCommunes(r, ContraintesDeLaClasse(ANumero));
        break;
    }
    case TypeGenreRessource::PartieDivision: {
        TypePartieDeClasse *partie = nullptr;
        if (!FParties.TrouverArticle(ANumero, partie)) break;
        // The class case does not recurse, so this goes one level deep. It fills in the class's
        // number, hence the part's number has to be set afterwards.
        r = ContraintesDeRessource(TypeGenreRessource::Classe, partie->NumeroClasse);
        r.NumeroArticle = ANumero;
        r.NombreDOccurences = 1;
        break;
    }
    case TypeGenreRessource::Groupe: {
        TypeGroupe *g = nullptr;
        if (FGroupes.TrouverArticle(ANumero, g)) identifier(1);
        break;
    }
    case TypeGenreRessource::Salle: {
        TypeSalle *s = nullptr;
        if (FSalles.TrouverArticle(ANumero, s)) identifier(uint32_t(s->NombreDOccurences));
        break;
    }
    default: break;
    }
    return r;
}

TIntegerDynArray TRequetesContraintes::JoursDemiPensionDeRessource(TypeGenreRessource AGenre,
                                                                   uint32_t ANumero) const {
    TypeGenreRessource genre = AGenre;
    uint32_t numero = ANumero;
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::Personnel: break;
    case TypeGenreRessource::PartieDivision:
        genre = TypeGenreRessource::Classe;
        // Genre and number must change together, since the relations are looked up by the pair.
        numero = FParties.GetNumeroClasse(ANumero);
        break;
    default: return {};
    }
    // The set both sorts and removes duplicates: relations giving days 3, 1, 3 and -1 end as 1, 3,
    // because -1 stands for no day and is skipped.
    std::set<int32_t> jours;
    for (const uint32_t relation : FJoursDemiPension.RelationsDeRessource(numero, genre))
        if (const int32_t j = FJoursDemiPension.IndiceJourDeRelation(relation); j != -1)
            jours.insert(j);
    return TIntegerDynArray(jours.begin(), jours.end());
}

bool TRequetesContraintes::EstJourDemiPension(int32_t AJour, TypeGenreRessource AGenre,
                                              uint32_t ANumero) const {
    // The whole list is rebuilt on each call, so a caller testing many days of one resource does
    // better to fetch the list once.
    return JoursDemiPensionDeRessource(AGenre, ANumero).contains(AJour);
}
