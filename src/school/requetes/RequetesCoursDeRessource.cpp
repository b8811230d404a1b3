#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/classes/RelationSalles.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <array>

using G = TypeGenreRessource;

namespace {
bool EstExclue(std::span<const uint32_t> AExclues, uint32_t ARelation) {
    return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}
} // namespace

void TRequetesCoursDeRessource::Associees(TypeListeGenreRessourceEtNumero &AListe,
                                          const TypeDateEffet &ADateEffet, G AGenre,
                                          uint32_t ANumero, bool ASansSousRessources,
                                          bool ASansParents, bool ASansGroupes,
                                          bool ASalleLocale) const {
    F.Ressources.RessourcesConcernees(AListe, ADateEffet, AGenre, ANumero, ASansSousRessources,
                                      ASansParents, ASansGroupes, ASalleLocale);
}

bool TRequetesCoursDeRessource::TrouverDansCours(const TypeListeGenreRessourceEtNumero &AAssociees,
                                                 uint32_t ACours, TypeDomaine ADomaine,
                                                 std::span<const uint32_t> AExclues,
                                                 uint32_t &ARelation) const {
    for (const TypeGenreRessourceEtNumero &r : AAssociees)
        if (TrouverRelationDansCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    ARelation = 0;
    return false;
}

// --- courses of a resource ---

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues, bool ASansParents,
    bool ASansSousRessources) const {
    TypeEnsembleCardinal res;
    CoursDeRessource(res, ADateEffet, AGenre, ANumero, ADomaine, AStatuts, AParentesExclues,
                     ASansParents, ASansSousRessources);
    return res;
}

void TRequetesCoursDeRessource::CoursDeRessource(
    TypeEnsembleCardinal &ACours, const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero,
    TypeDomaine ADomaine, TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    bool ASansParents, bool ASansSousRessources) const {
    ACours.Clear();
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents, true,
              true);
    for (const TypeGenreRessourceEtNumero &r : associees)
        F.RelationsCours.AjouterCoursDeRessource(ACours, r.Genre, r.Numero, AStatuts, ADomaine,
                                                 AParentesExclues);
}

TypeListeGenreRessourceEtNumero
TRequetesCoursDeRessource::RessourcesAssocieesAvecSalles(const TypeDateEffet &ADateEffet, G AGenre,
                                                         uint32_t ANumero, bool AFamilleSalles,
                                                         bool AAvecSousRessources) const {
    TypeListeGenreRessourceEtNumero res;
    if (AFamilleSalles && AGenre == G::Salle)
        // Outside the local mode a room brings its top group and everything below it.
        Associees(res, ADateEffet, AGenre, ANumero, false, false, true, false);
    else
        Associees(res, ADateEffet, AGenre, ANumero, !AAvecSousRessources, AGenre == G::Salle, true,
                  true);
    return res;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles, bool AAvecSousRessources,
    bool AGroupesSeulement) const {
    const bool groupesSeulement = AGroupesSeulement && AGenre == G::Groupe;
    TypeEnsembleCardinal res;
    for (const TypeGenreRessourceEtNumero &r : RessourcesAssocieesAvecSalles(
             ADateEffet, AGenre, ANumero, AFamilleSalles, AAvecSousRessources)) {
        if ((r.Genre == G::Groupe) != groupesSeulement) continue;
        for (const uint32_t relation : F.RelationsCours.RelationsDeRessourceParStatut(
                 r.Genre, r.Numero, AStatuts, ADomaine, false))
            res.Add(relation);
    }
    return res;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDesRelationsDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles) const {
    TypeEnsembleCardinal res;
    for (const uint32_t relation : RelationsDeRessource(ADateEffet, AGenre, ANumero, AStatuts,
                                                        ADomaine, AFamilleSalles, true, false))
        res.Add(F.RelationsCours.GetExistant(relation).NumeroCours);
    return res;
}

std::unique_ptr<TDomainePar<uint32_t>> TRequetesCoursDeRessource::DomainesDesCoursDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles) const {
    auto res = std::make_unique<TDomainePar<uint32_t>>(300);
    for (const uint32_t relation : RelationsDeRessource(ADateEffet, AGenre, ANumero, AStatuts,
                                                        ADomaine, AFamilleSalles, true, false)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        res->AddDomaine(r.NumeroCours, r.DomaineRelation * ADomaine);
    }
    return res;
}

TypeEnsembleCardinal
TRequetesCoursDeRessource::CalendriersDeRessource(const TypeDateEffet &ADateEffet, G AGenre,
                                                  uint32_t ANumero, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal res;
    for (const uint32_t cours : CoursDeRessource(ADateEffet, AGenre, ANumero, ADomaine,
                                                 {EnseignementNormal}, {CoursPere}, false, false))
        if (const TypeCours *c = F.Cours.Get(cours)) res.Add(c->NumeroCalendrier);
    return res;
}

void TRequetesCoursDeRessource::RemplirRessourcesDuCours(
    const TypeDateEffet &ADateEffet, G AGenreVoulu, bool ASansComposantes, uint32_t ACours,
    G AGenre, uint32_t ANumero, bool ASansSousRessources, bool ASansParents, bool ASansGroupes,
    bool ASalleLocale, TypeDomaine ADomaine, bool AVider,
    TypeEnsemblesRessources &AEnsembles) const {
    if (AVider) InitialiserEnsemblesParGenreRessource(AEnsembles);
    const auto ajouter = [&](G AGenreCours, TypeDomaine ADomaineRessource) {
        for (const uint32_t n : F.RelationsCours.RessourcesDuCours(ACours, AGenreCours,
                                                                   ADomaineRessource, false, true))
            AEnsembles[AGenreCours].Add(n);
    };
    // The groups are read from a copy: a component may itself be a group.
    const auto composantes = [&](bool AEnlever) {
        const TypeEnsembleCardinal groupes = AEnsembles[G::Groupe];
        for (const uint32_t groupe : groupes)
            for (const TypeGenreRessourceEtNumero &c :
                 F.Compositions.ListeComposantesDuGroupe(groupe)) {
                if (AEnlever)
                    AEnsembles[c.Genre].Remove(c.Numero);
                else
                    AEnsembles[c.Genre].Add(c.Numero);
            }
    };
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents,
              ASansGroupes, ASalleLocale);
    for (const TypeGenreRessourceEtNumero &r : associees) {
        const TypeDomaine d =
            F.RelationsCours.DomaineDeRessourceDansCours(r.Genre, r.Numero, ACours, ADomaine);
        switch (AGenreVoulu) {
        case G::Professeur:
        case G::Salle:
        case G::Personnel:
        case G::Materiel: ajouter(AGenreVoulu, d); break;
        case G::Groupe:
            ajouter(G::Groupe, d);
            if (!ASansComposantes) composantes(false);
            break;
        case G::Classe:
        case G::PartieDivision:
            ajouter(G::Groupe, d);
            ajouter(G::Classe, d);
            ajouter(G::PartieDivision, d);
            composantes(ASansComposantes);
            break;
        default: break;
        }
    }
}

// --- presence of a resource in a course ---

bool TRequetesCoursDeRessource::TrouverRelationDansCours(G AGenre, uint32_t ANumero,
                                                         uint32_t ACours, TypeDomaine ADomaine,
                                                         std::span<const uint32_t> AExclues,
                                                         uint32_t &ARelation) const {
    ARelation = F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(
        ACours, AGenre, ANumero, ADomaine, AExclues);
    return ARelation != 0;
}

bool TRequetesCoursDeRessource::EstRessourceDuCoursAvecRelation(
    uint32_t &ARelation, G AGenre, uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
    bool AAvecAssociees, std::span<const uint32_t> AExclues) const {
    if (TrouverRelationDansCours(AGenre, ANumero, ACours, ADomaine, AExclues, ARelation))
        return true;
    if (AAvecAssociees) {
        TypeListeGenreRessourceEtNumero associees;
        Associees(associees, TypeDateEffet::MakeAnnuel, AGenre, ANumero, AGenre != G::Classe,
                  AGenre != G::PartieDivision, true, true);
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            if (TrouverDansCours(associees, fils, ADomaine, AExclues, ARelation)) return true;
    }
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::EstRessourceDuCours(G AGenre, uint32_t ANumero, uint32_t ACours,
                                                    TypeDomaine ADomaine, bool AAvecAssociees,
                                                    std::span<const uint32_t> AExclues) const {
    uint32_t relation = 0;
    return EstRessourceDuCoursAvecRelation(relation, AGenre, ANumero, ACours, ADomaine,
                                           AAvecAssociees, AExclues);
}

bool TRequetesCoursDeRessource::EstRessourceDuCoursEtenduAvecRelation(
    const TypeDateEffet &ADateEffet, uint32_t &ARelation, G AGenre, uint32_t ANumero,
    uint32_t ACours, TypeDomaine ADomaine, bool AEtendu, bool ASansSousRessourcesSaufClasse,
    bool AAvecFils, std::span<const uint32_t> AExclues) const {
    ARelation = 0;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return false;
    const bool sansSous =
        AEtendu ? AGenre == G::Salle || (AGenre != G::Classe && ASansSousRessourcesSaufClasse)
                : AGenre != G::Classe;
    const bool sansParents = AEtendu ? AGenre == G::Salle : AGenre != G::PartieDivision;
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, sansSous, sansParents, true, true);
    if (AAvecFils && cours->Parente == CoursPere) {
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            if (TrouverDansCours(associees, fils, ADomaine, AExclues, ARelation)) return true;
        return false;
    }
    return TrouverDansCours(associees, ACours, ADomaine, AExclues, ARelation);
}

bool TRequetesCoursDeRessource::EstRessourceDuCoursEtendu(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, uint32_t ACours,
    TypeDomaine ADomaine, bool AEtendu, bool ASansSousRessourcesSaufClasse, bool AAvecFils,
    std::span<const uint32_t> AExclues) const {
    uint32_t relation = 0;
    return EstRessourceDuCoursEtenduAvecRelation(ADateEffet, relation, AGenre, ANumero, ACours,
                                                 ADomaine, AEtendu, ASansSousRessourcesSaufClasse,
                                                 AAvecFils, AExclues);
}

bool TRequetesCoursDeRessource::TrouverRessourceAssocieeDansCours(
    const TypeDateEffet &ADateEffet, uint32_t &ARelation, uint32_t ACours, uint32_t ANumero,
    G AGenre, TypeDomaine ADomaine, bool AAvecSousRessources, bool AAvecParents, bool AAvecGroupes,
    bool AFamilleSalles, TypeGenresRessource AGenresIgnores,
    std::span<const uint32_t> AExclues) const {
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, !AAvecSousRessources, !AAvecParents,
              !AAvecGroupes, !AFamilleSalles);
    for (const TypeGenreRessourceEtNumero &r : associees)
        if (!AGenresIgnores.Contient(r.Genre) &&
            TrouverRelationDansCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    ARelation = 0;
    return false;
}

int32_t
TRequetesCoursDeRessource::NombreOccurrencesDansCours(G AGenre, uint32_t ANumero, uint32_t ACours,
                                                      TypeDomaine ADomaine, bool AAvecLiees,
                                                      std::span<const uint32_t> AExclues) const {
    if (ADomaine.EstVide()) return 0;
    std::array<int32_t, 64> parSemaine{};
    for (const uint32_t relation : F.RelationsCours.RelationsDuCoursDeGenre(ACours, AGenre)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        const TypeDomaine d = r.DomaineRelation * ADomaine;
        if (d.EstVide() || EstExclue(AExclues, relation)) continue;
        if (r.NumeroRessource != ANumero &&
            !(AAvecLiees && F.Ressources.SontRessourcesLiees(TypeDateEffet::MakeAnnuel, AGenre,
                                                             ANumero, r.NumeroRessource)))
            continue;
        for (uint32_t semaine = 1; semaine <= 62; ++semaine)
            if (d.Contient(semaine)) ++parSemaine[semaine];
    }
    return *std::max_element(parSemaine.begin(), parSemaine.end());
}

bool TRequetesCoursDeRessource::RessourceAbsenteDuCours(const TypeDateEffet &ADateEffet, G AGenre,
                                                        uint32_t ANumero, uint32_t ACours,
                                                        TypeDomaine ADomaine) const {
    TypeListeGenreRessourceEtNumero testees;
    F.Ressources.RessourcesLiees(testees, ADateEffet, AGenre, ANumero, AGenre == G::Classe,
                                 AGenre == G::PartieDivision, false, false);
    for (const TypeGenreRessourceEtNumero &r : testees) {
        if (F.Ressources.EstRessourceMultiple(r.Genre, r.Numero)) continue;
        if (F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(ACours, r.Genre, r.Numero,
                                                                          ADomaine) != 0)
            return false;
    }
    return true;
}

bool TRequetesCoursDeRessource::RessourcesAbsentesDuCours(
    const TypeDateEffet &ADateEffet, std::span<const TypeGenreRessourceEtNumero> ARessources,
    int32_t ADernier, uint32_t ACours, TypeDomaine ADomaine) const {
    const int32_t fin = std::min<int32_t>(ADernier, int32_t(ARessources.size()) - 1);
    for (int32_t i = 0; i <= fin; ++i)
        if (!RessourceAbsenteDuCours(ADateEffet, ARessources[i].Genre, ARessources[i].Numero,
                                     ACours, ADomaine))
            return false;
    return true;
}

bool TRequetesCoursDeRessource::RessourcePresenteSurToutLeDomaine(G AGenre, uint32_t ANumero,
                                                                  uint32_t ACours,
                                                                  TypeDomaine ADomaine) const {
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, TypeDateEffet::MakeAnnuel, AGenre, ANumero, AGenre != G::Classe,
              AGenre != G::PartieDivision, true, true);
    TypeDomaine present;
    for (const TypeGenreRessourceEtNumero &r : associees)
        present.AjouterDomaine(
            F.RelationsCours.DomaineDeRessourceDansCours(r.Genre, r.Numero, ACours, ADomaine));
    return (ADomaine - present).EstVide();
}

int32_t TRequetesCoursDeRessource::NombreRelationsDansCours(G AGenre, uint32_t ANumero,
                                                            uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    const auto compter = [&](uint32_t ARessource) {
        return int32_t(
            F.RelationsCours
                .RelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine)
                .size());
    };
    int32_t res = compter(ANumero);
    if (AGenre == G::Salle)
        for (const uint32_t salle : F.RelationsSalles.SallesDuGroupe(ANumero, MembresTous))
            if (salle != ANumero) res += compter(salle);
    return res;
}

bool TRequetesCoursDeRessource::RessourcePlusieursFoisDansCours(G AGenre, uint32_t ANumero,
                                                                uint32_t ACours,
                                                                TypeDomaine ADomaine,
                                                                int32_t &ANombre) const {
    ANombre = int32_t(
        F.RelationsCours.RelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ANumero, ADomaine)
            .size());
    return ANombre > 1;
}

bool TRequetesCoursDeRessource::CoursOuFilsAvecGenre(uint32_t ACours, G AGenre) const {
    if (!F.RelationsCours.RelationsDuCoursDeGenre(ACours, AGenre).isEmpty()) return true;
    if (F.Cours.GetParente(ACours) != CoursPere) return false;
    for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
        if (!F.RelationsCours.RelationsDuCoursDeGenre(fils, AGenre).isEmpty()) return true;
    return false;
}

QList<TypeCoursEtNombre>
TRequetesCoursDeRessource::FilsDuCoursAvecRessource(const TypeDateEffet &ADateEffet,
                                                    uint32_t ACours, G AGenre, uint32_t ANumero,
                                                    TypeDomaine ADomaine) const {
    QList<TypeCoursEtNombre> res;
    if (ADomaine.EstVide()) return res;
    for (const uint32_t fils : F.Cours.CoursFilsDe(ACours)) {
        uint32_t relation = 0;
        if (!EstRessourceDuCoursEtenduAvecRelation(ADateEffet, relation, AGenre, ANumero, fils,
                                                   ADomaine, false, false, false))
            continue;
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        res.append({fils, int32_t(F.RelationsCours
                                      .RelationsDuCoursEtRessourceSurDomaine(
                                          fils, r.GenreRessource, r.NumeroRessource, ADomaine)
                                      .size())});
    }
    return res;
}

bool TRequetesCoursDeRessource::RessourceNonRepartieDansFils(const TypeDateEffet &ADateEffet,
                                                             G AGenre, uint32_t ANumero,
                                                             uint32_t ACours,
                                                             TypeDomaine ADomaine) const {
    if (F.Cours.GetParente(ACours) != CoursPere) return false;
    if (AGenre == G::Professeur || AGenre == G::Salle || AGenre == G::Materiel) {
        int32_t dansFils = 0;
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            dansFils += NombreOccurrencesDansCours(AGenre, ANumero, fils, ADomaine, false);
        return dansFils < NombreOccurrencesDansCours(AGenre, ANumero, ACours, ADomaine, false);
    }
    return !EstRessourceDuCoursEtendu(ADateEffet, AGenre, ANumero, ACours, ADomaine, true, true,
                                      true);
}

TypeDomaine TRequetesCoursDeRessource::DomaineNonRepartiDansFils(const TypeDateEffet &ADateEffet,
                                                                 uint32_t ACours, G AGenre,
                                                                 uint32_t ANumero) const {
    TypeDomaine res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || cours->Parente != CoursPere) return res;
    for (const TypeDomaine periode :
         F.Domaines.GetDomainesPeriodesCalendrier(cours->NumeroCalendrier))
        if (RessourceNonRepartieDansFils(ADateEffet, AGenre, ANumero, ACours, periode))
            res.AjouterDomaine(periode);
    return res;
}

bool TRequetesCoursDeRessource::CoursPereAvecRessourceNonRepartie(uint32_t ACours, bool AAvecSalles,
                                                                  TypeDomaine ADomaine) const {
    TypeListesRessources ressources;
    F.RelationsCours.ListesRessourcesDuCoursParGenre(ACours, ADomaine, ressources);
    for (const G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle,
                          G::Personnel, G::Materiel}) {
        if (genre == G::Salle && !AAvecSalles) continue;
        for (const uint32_t n : ressources[genre])
            if (RessourceNonRepartieDansFils(TypeDateEffet::MakeAnnuel, genre, n, ACours, ADomaine))
                return true;
    }
    return false;
}

bool TRequetesCoursDeRessource::CoursPereNonRepartiOuCloture(uint32_t ACours,
                                                             const TypeCours &ARecord,
                                                             bool AAvecCalendrier,
                                                             TypeDomaine ADomaine) const {
    if (ARecord.Parente == CoursPere && CoursPereAvecRessourceNonRepartie(ACours, true, ADomaine))
        return true;
    if (!AAvecCalendrier) return false;
    return ARecord.DomainePotentiel <=
           F.Domaines.DomaineClotureCalendrier(ARecord.NumeroCalendrier);
}

uint8_t TRequetesCoursDeRessource::PresenceAvecGroupesDansCours(G AGenre, uint32_t ANumero,
                                                                std::span<const uint32_t> ACours,
                                                                int32_t ADernier,
                                                                TypeDomaine ADomaine,
                                                                uint32_t &AGroupe) const {
    AGroupe = 0;
    if (AGenre != G::Classe && AGenre != G::PartieDivision) return 1;
    const TCardinalDynArray groupes = F.Compositions.GroupesDeComposante(AGenre, ANumero);
    // Any relation of the key counts: a later one may hold other weeks.
    const auto present = [&](G AGenreRessource, uint32_t ARessource, uint32_t ACoursTeste) {
        return F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(
                   ACoursTeste, AGenreRessource, ARessource, ADomaine) != 0;
    };
    uint8_t res = 0;
    // Once two different groups were met there is no single group, whatever comes after.
    bool plusieurs = false;
    const int32_t fin = std::min<int32_t>(ADernier, int32_t(ACours.size()) - 1);
    for (int32_t i = 0; i <= fin && res != 3; ++i) {
        if (!present(AGenre, ANumero, ACours[i])) continue;
        bool avecGroupe = false;
        for (const uint32_t groupe : groupes) {
            if (!present(G::Groupe, groupe, ACours[i])) continue;
            res |= 2;
            avecGroupe = true;
            if (plusieurs) continue;
            if (AGroupe == 0 && (res & 1) == 0)
                AGroupe = groupe;
            else if (AGroupe != groupe) {
                AGroupe = 0;
                plusieurs = true;
            }
        }
        if (!avecGroupe) {
            res |= 1;
            AGroupe = 0;
        }
    }
    return res;
}

bool TRequetesCoursDeRessource::RessourceAvecGroupeDansCours(G AGenre, uint32_t ANumero,
                                                             uint32_t ACours,
                                                             TypeDomaine ADomaine) const {
    uint32_t groupe = 0;
    return RessourceAvecGroupeDansCoursEtGroupe(AGenre, ANumero, ACours, ADomaine, groupe);
}

bool TRequetesCoursDeRessource::RessourceAvecGroupeDansCoursEtGroupe(G AGenre, uint32_t ANumero,
                                                                     uint32_t ACours,
                                                                     TypeDomaine ADomaine,
                                                                     uint32_t &AGroupe) const {
    const uint32_t cours[] = {ACours};
    return (PresenceAvecGroupesDansCours(AGenre, ANumero, cours, 0, ADomaine, AGroupe) & 2) != 0;
}
