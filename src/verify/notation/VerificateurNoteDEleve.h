#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TIndexComparaison_;

// The pupils' marks: a lost pupil or assignment takes the mark; then the pupil was in the
// assignment's class or group at its date.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurNoteDEleve)
class TVerificateurNoteDEleve : public TVerificateurNoteDEleve_Base {
    TAV_CLASSE(TVerificateurNoteDEleve, TVerificateurNoteDEleve_Base)
public:
    using TVerificateurNoteDEleve_Base::TVerificateurNoteDEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The pupil has a class on the assignment's day and belongs, at its very date-time, to the
// resource of the service he is marked through. Only a special mark is deleted: a real one
// stays in the report.
class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceDateDeNoteDEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The last test failed on a special mark.
    bool FNoteSpecialeEnErreur = false;

    // A pupil's memberships of classes and parts, read once while the membership table's
    // index holds its version: each mark asks three questions of them.
    struct TAppartenance {
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TDateTime Debut, Fin;
    };
    std::unordered_map<uint32_t, std::vector<TAppartenance>> FAppartenances;
    uint64_t FVersion = 0;
    const std::vector<TAppartenance> &Appartenances(uint32_t AEleve);
    static constexpr uint32_t KPlusieursClasses = 0xFFFFFFFF;
    // The class whose membership meets ADate; 0 for none, KPlusieursClasses for several.
    uint32_t ClasseALaDate(uint32_t AEleve, TDateTime ADate);

    // What each mark reads of its homework and group, read once while the indexes of the
    // homework links, services and group components keep their versions: the services the
    // homework is linked to, with their class and resource, and a group's components.
    struct TServiceDuDevoir {
        uint32_t Classe;
        TypeGenreRessource Genre;
        uint32_t Ressource;
    };
    std::unordered_map<uint32_t, std::vector<TServiceDuDevoir>> FServicesDesDevoirs;
    std::unordered_map<uint32_t, std::vector<TypeGenreRessourceEtNumero>> FComposantes;
    uint64_t FVersionDevoirs = 0;
    // The indexes of those three tables, found once: the tables live as long as the base.
    std::vector<const TIndexComparaison_ *> FIndexDevoirs;
    void ValiderCachesDevoirs();
    const std::vector<TServiceDuDevoir> &ServicesDuDevoir(uint32_t ADevoir);
    const std::vector<TypeGenreRessourceEtNumero> &Composantes(uint32_t AGroupe);
    // The pupil belongs to the resource at ADate: a class or part by his own membership, a
    // group by one of its class or part components.
    bool EstDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                          TDateTime ADate);
};
