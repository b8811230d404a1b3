#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <map>

class TRequetesEleve;
class TXiCivilite;
class TXiClasse;
class TXiDisciplineGEP;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiPartieDeClasse;
class TXiPartition;
class TXiProfesseurGEP;
class TXiRelationDivisionMEFGEP;
class TXiRelationEleveClasseRattachement;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiRelationProfesseurGEPDisciplineGEP;

// A class number to the count of pupils attached to it, in class order.
using TypeDictionnaireClassesRattachement = std::map<uint32_t, int32_t>;
// A local class part to the national division it matches.
using TypeCorrespondancePartiesGEP = std::map<uint32_t, uint32_t>;

// How the local classes, parts and groups meet the national structures: headcounts of
// national parts, what belongs to one establishment, the attachment classes of a class's
// pupils, whether a local group matches a national group. "Today" is Maintenant()'s day.
class TRequetesStructuresGEP : public TRequetesViVUR {
    TAV_CLASSE(TRequetesStructuresGEP, TRequetesViVUR)
public:
    TRequetesStructuresGEP(
        TXiDivisionGEP &ADivisions, TXiRelationGroupeDivisionGEP &AGroupesDivisions,
        TXiRelationGroupeEleveGEP &AGroupesEleves, TXiEleveGEP &AEleves,
        TXiProfesseurGEP &AProfesseurs, TXiCivilite &ACivilites, TXiClasse &AClasses,
        TXiPartieDeClasse &AParties, TXiRelationGroupeComposante &AComposantes, TXiMEFGEP &AMEFs,
        TXiRelationDivisionMEFGEP &ADivisionsMEF, TXiMEFStat4GEP &AMEFStat4,
        TXiDisciplineGEP &ADisciplines,
        TXiRelationProfesseurGEPDisciplineGEP &AProfesseursDisciplines, TXiPartition &APartitions,
        TXiRelationEleveClasseRattachement &ARattachements, TRequetesEleve &ARequetesEleve)
        : FDivisions(ADivisions), FGroupesDivisions(AGroupesDivisions),
          FGroupesEleves(AGroupesEleves), FEleves(AEleves), FProfesseurs(AProfesseurs),
          FCivilites(ACivilites), FClasses(AClasses), FParties(AParties),
          FComposantes(AComposantes), FMEFs(AMEFs), FDivisionsMEF(ADivisionsMEF),
          FMEFStat4(AMEFStat4), FDisciplines(ADisciplines),
          FProfesseursDisciplines(AProfesseursDisciplines), FPartitions(APartitions),
          FRattachements(ARattachements), FRequetesEleve(ARequetesEleve) {}

    // 0 unless the division is a part: its Effectif, else its pupils in the group.
    int32_t EffectifDivisionGEP(uint32_t ADivisionGEP, uint32_t AGroupeGEP) const;
    // The pupils of the national group in the part's class who have not left before today.
    TCardinalDynArray ElevesGEPDePartieDivision(uint32_t ADivisionGEP, uint32_t AGroupeGEP) const;
    // The predefined civility of the teacher's sex (3 and above: OCC_Pre_Mademoiselle).
    uint32_t CiviliteDeProfesseurGEP(uint32_t AProfesseurGEP) const;
    // Modules all of whose divisions are of the establishment (none included).
    TCardinalDynArray MEFGEPDeEtablissement(uint32_t AEtablissement) const;
    TCardinalDynArray MEFStat4GEPDeEtablissement(uint32_t AEtablissement) const;
    // Only for a class without national division whose partition is made from its pupils;
    // AEtablissement 0 is the class's own. Other genres than Classe and PartieDivision
    // leave it empty.
    void CompterClassesRattachement(TypeGenreRessource AGenre, uint32_t ANumero,
                                    uint32_t AEtablissement,
                                    TypeDictionnaireClassesRattachement &ADictionnaire) const;
    // Ascending class order; callers must not rely on it.
    TCardinalDynArray ClassesRattachementDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     uint32_t AEtablissement) const;
    TCardinalDynArray ClassesRattachementDeClasse(uint32_t AClasse, uint32_t AEtablissement) const;
    // The national divisions of those classes, repeats kept.
    TCardinalDynArray DivisionsGEPDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                              uint32_t AEtablissement) const;
    TCardinalDynArray DivisionsGEPDeClasse(uint32_t AClasse, uint32_t AEtablissement) const;
    // Disciplines all of whose known teachers are of the establishment (none included).
    TCardinalDynArray DisciplinesGEPDeEtablissement(uint32_t AEtablissement) const;
    // Whether the local group's components map to the class divisions of the national
    // group's components, and then which local parts match which national division. Raises
    // EArgumentException "Ressource élèves attendue" for a component neither class nor part
    // whose pupils give no division.
    bool CorrespondanceGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP,
                                 TypeCorrespondancePartiesGEP &AParties) const;
    bool GroupeCorrespondAGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) const;
    // The one local class of each component's class division; AUnique false when one has
    // none or several.
    TCardinalDynArray ClassesDeGroupeGEP(uint32_t AGroupeGEP, bool &AUnique) const;

private:
    uint32_t ClasseDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;

    TXiDivisionGEP &FDivisions;
    TXiRelationGroupeDivisionGEP &FGroupesDivisions;
    TXiRelationGroupeEleveGEP &FGroupesEleves;
    TXiEleveGEP &FEleves;
    TXiProfesseurGEP &FProfesseurs;
    TXiCivilite &FCivilites;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiRelationGroupeComposante &FComposantes;
    TXiMEFGEP &FMEFs;
    TXiRelationDivisionMEFGEP &FDivisionsMEF;
    TXiMEFStat4GEP &FMEFStat4;
    TXiDisciplineGEP &FDisciplines;
    TXiRelationProfesseurGEPDisciplineGEP &FProfesseursDisciplines;
    TXiPartition &FPartitions;
    TXiRelationEleveClasseRattachement &FRattachements;
    TRequetesEleve &FRequetesEleve;
};
