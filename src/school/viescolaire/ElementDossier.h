#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreElementDossier.h"

#include <cstdint>

class TXiAbsenceEleve;
class TXiCommunication;
class TXiConvocationDirIzirorar;
class TXiDispense;
class TXiDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;

// A link attaching a school-life row (the element, in the table of its genre) to a pupil
// file.
struct TypeElementDossier {
    uint32_t Ident;
    uint32_t NumeroDossier; // never 0
    TypeGenreElementDossier GenreElement;
    uint32_t NumeroElement; // never 0
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeElementDossier, TAV_CHAMP(Ident), TAV_CHAMP(NumeroDossier),
                             TAV_CHAMP(GenreElement), TAV_CHAMP(NumeroElement),
                             TAV_CHAMP(PublicationWeb))

class TXiElementDossier : public TXiClientServeur<TypeElementDossier> {
    TAV_CLASSE_XI(TXiElementDossier, TXiClientServeur_)
public:
    // The element tables are kept; the element is referenced by genre.
    TXiElementDossier(TXiAbsenceEleve &AAbsences, TXiCommunication &ACommunications,
                      TXiConvocationDirIzirorar &AConvocations, TXiDispense &ADispenses,
                      TXiDossier &ADossiers, TXiPunition &APunitions, TXiRetard &ARetards,
                      TXiSanction &ASanctions);
    void DeclarerReferencements() override;

    TCardinalDynArray LiensDeDossier(uint32_t ADossier) const;
    TCardinalDynArray LiensDeDossierDeGenre(uint32_t ADossier,
                                            TypeGenreElementDossier AGenre) const;
    TCardinalDynArray LiensDElement(uint32_t AElement, TypeGenreElementDossier AGenre) const;
    // Increasing, each once.
    TCardinalDynArray ElementsDeDossierDeGenre(uint32_t ADossier,
                                               TypeGenreElementDossier AGenre) const;
    bool EstElementDeDossier(uint32_t AElement, TypeGenreElementDossier AGenre,
                             uint32_t ADossier) const;
    // Increasing, each once.
    TCardinalDynArray DossiersDElement(uint32_t AElement, TypeGenreElementDossier AGenre) const;
    int32_t NombreDossiersDElement(uint32_t AElement, TypeGenreElementDossier AGenre) const;
    uint32_t GetNumeroDossier(uint32_t ANumero) const;
    bool GetPublicationWeb(uint32_t ANumero) const;
    // The links of the file's communications recorded by hand: neither a sent letter nor an
    // SMS template.
    TCardinalDynArray LiensCommunicationsSansEnvoi(uint32_t ADossier) const;

private:
    TXiAbsenceEleve &FAbsences;
    TXiCommunication &FCommunications;
    TXiConvocationDirIzirorar &FConvocations;
    TXiDispense &FDispenses;
    TXiDossier &FDossiers;
    TXiPunition &FPunitions;
    TXiRetard &FRetards;
    TXiSanction &FSanctions;
    TIndexComparaison<TypeElementDossier> *FIndexDossier;
    TIndexComparaison<TypeElementDossier> *FIndexGenreElement;
    TIndexComparaison<TypeElementDossier> *FIndexGenreDossier;
};
