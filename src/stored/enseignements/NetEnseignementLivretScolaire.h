#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/EnseignementLivretScolaire.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>

// "ENSEIGNEMENTLIVRETSCOLAIRE": a teaching of the school report book, its stream and group of
// subjects required.

// The filling rules as stored below 26 (R06 did not exist; R04 was what R06 is now).
enum TypeRegleRemplissageLivretSolaireAvant26 : uint8_t {
    trrlsR00Av26,
    trrlsR03Av26,
    trrlsR04Av26,
    trrlsR05Av26
};
TAV_INFO_TYPE_ENUMERATION(TypeRegleRemplissageLivretSolaireAvant26, u"trrlsR00Av26",
                          u"trrlsR03Av26", u"trrlsR04Av26", u"trrlsR05Av26")

#define TAV_CHAMPS_ENSEIGNEMENT_LIVRET(TGENRE, TREGLE)                                             \
    uint32_t Ident;                                                                                \
    uint32_t IdentFiliere;                                                                         \
    uint32_t IdentMetaMatiere;                                                                     \
    TGENRE GenreEnseignement;                                                                      \
    int32_t RangAffichage;                                                                         \
    TREGLE RegleRemplissage;                                                                       \
    TypeModaliteDElection ModaliteDElection;                                                       \
    bool EvaluationObligatoire;                                                                    \
    bool AppreciationObligatoire;                                                                  \
    bool NotationAutorisee;
#define TAV_INFO_CHAMPS_ENSEIGNEMENT_LIVRET                                                        \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentFiliere), TAV_CHAMP(IdentMetaMatiere),                        \
        TAV_CHAMP(GenreEnseignement), TAV_CHAMP(RangAffichage), TAV_CHAMP(RegleRemplissage),       \
        TAV_CHAMP(ModaliteDElection), TAV_CHAMP(EvaluationObligatoire),                            \
        TAV_CHAMP(AppreciationObligatoire), TAV_CHAMP(NotationAutorisee)

struct TypeNetEnseignementLivretScolaire {
    TAV_CHAMPS_ENSEIGNEMENT_LIVRET(TypeGenreEnseignement, TypeRegleRemplissageLivretSolaire)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEnseignementLivretScolaire, TAV_INFO_CHAMPS_ENSEIGNEMENT_LIVRET)

// From 26 to below 2017: the genres in their older order.
struct TypeNetEnseignementLivretScolaireAvant2017 {
    TAV_CHAMPS_ENSEIGNEMENT_LIVRET(TypeGenreEnseignementAvant2017,
                                   TypeRegleRemplissageLivretSolaire)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEnseignementLivretScolaireAvant2017,
                             TAV_INFO_CHAMPS_ENSEIGNEMENT_LIVRET)

// Below 26: a genre for the teachings outside the book, and the older filling rules.
struct TypeNetEnseignementLivretScolaireAvant26_0_0 {
    TAV_CHAMPS_ENSEIGNEMENT_LIVRET(TypeGenreEnseignementAvant26_0_0,
                                   TypeRegleRemplissageLivretSolaireAvant26)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEnseignementLivretScolaireAvant26_0_0,
                             TAV_INFO_CHAMPS_ENSEIGNEMENT_LIVRET)

#undef TAV_CHAMPS_ENSEIGNEMENT_LIVRET
#undef TAV_INFO_CHAMPS_ENSEIGNEMENT_LIVRET

// The current genre of an older stored one (below 2017 or below 26, same order but the
// teachings outside the book): the specific language becomes the linguistic section, the
// optional language moves, the others keep their position.
TypeGenreEnseignement GenreEnseignementDAvant2017(uint8_t AGenre);

class TNetEnseignementLivretScolaire
    : public TNetViVurType<TypeEnseignementLivretScolaire, TypeNetEnseignementLivretScolaire> {
    TAV_CLASSE(TNetEnseignementLivretScolaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEnseignementLivretScolaire &ANet,
                            TypeEnseignementLivretScolaire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEnseignementLivretScolaire &AArticle,
                          TypeNetEnseignementLivretScolaire &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetEnseignementLivretScolaireAvant2017
    : public TNetViVurTypeAncien<TypeEnseignementLivretScolaire,
                                 TypeNetEnseignementLivretScolaireAvant2017> {
    TAV_CLASSE(TNetEnseignementLivretScolaireAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetEnseignementLivretScolaireAvant2017 &ANet,
                            TypeEnseignementLivretScolaire &AArticle, uint8_t AFlag) override;
};

// A teaching outside the book becomes one of the others, ranked by its group of subjects, and
// is handed to the converter "C_Cvt_SuppressionDesEnseignementsHorsLivretAvant26" when one is
// registered.
class TNetEnseignementLivretScolaireAvant26_0_0
    : public TNetViVurTypeAncien<TypeEnseignementLivretScolaire,
                                 TypeNetEnseignementLivretScolaireAvant26_0_0> {
    TAV_CLASSE(TNetEnseignementLivretScolaireAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetEnseignementLivretScolaireAvant26_0_0 &ANet,
                            TypeEnseignementLivretScolaire &AArticle, uint8_t AFlag) override;
};

// Once the base is read: the teachings outside the book are deleted, then the book's
// correspondences of their groups of subjects (each on its own: one refused does not stop the
// others). A refused deletion is reported, the base kept.
class TConvertisseurEnseignementAvantVuz26 : public TObjetInterfacable,
                                             public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurEnseignementAvantVuz26, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurEnseignementAvantVuz26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Ajouter(uint32_t AIdentEnseignement, uint32_t ANumeroMetaMatiere) {
        FEnseignements.Add(AIdentEnseignement);
        FMetaMatieres.Add(ANumeroMetaMatiere);
    }
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    TypeEnsembleCardinal FEnseignements;
    TypeEnsembleCardinal FMetaMatieres;
};

// Stored from 23 whatever the product; below 26 the converter of the teachings outside the
// book is registered.
struct TInstanciateurEnseignementLivretScolaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
