/*
 * Declares the four stored layouts of a past result and the table class that converts each of them
 * to the single article type. Every row starts with the same block of fields, expanded from one
 * macro, and a second macro describes that block; what follows it is specific to the layout. The
 * current class converts both ways, the three older ones override reading alone. The conversions
 * rely on the common block having the same names everywhere, since one template reads it for all
 * four rows.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/Historique.h"

#include <QString>

#include <cstdint>

// "HISTORIQUE": the pupil, the teacher and the class through the tables of their genres (the
// pupil required); the father row kept as this table's identifier. The fields up to the
// occurrence are those of every layout.
#define TAV_CHAMPS_NET_HISTORIQUE_COMMUNS                                                          \
    uint32_t Ident;                                                                                \
    uint32_t IdentHistoriquePere;                                                                  \
    bool EstPere;                                                                                  \
    uint32_t Annee;                                                                                \
    uint32_t IdentEleve;                                                                           \
    TypeGenreEleveHistorique GenreEleveHistorique;                                                 \
    uint32_t IdentMatiere;                                                                         \
    uint32_t IdentMetaMatiere;                                                                     \
    TypeGenreProfesseurHistorique GenreProfesseurHistorique;                                       \
    uint32_t IdentProfesseur;                                                                      \
    uint32_t IdentEtablissement;                                                                   \
    TypeGenreClasseHistorique GenreClasseHistorique;                                               \
    uint32_t IdentClasse;                                                                          \
    uint32_t IdentNiveau;                                                                          \
    uint32_t Occurrence;
// Must stay in step with the macro above: same fields, same order. The pupil's identifier comes
// before its genre, whereas for the teacher and the class the genre comes first.
#define TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE                                                     \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentHistoriquePere), TAV_CHAMP(EstPere), TAV_CHAMP(Annee),        \
        TAV_CHAMP(IdentEleve), TAV_CHAMP(GenreEleveHistorique), TAV_CHAMP(IdentMatiere),           \
        TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(GenreProfesseurHistorique),                         \
        TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentEtablissement),                                 \
        TAV_CHAMP(GenreClasseHistorique), TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentNiveau),          \
        TAV_CHAMP(Occurrence)

// The row written today, and the fullest of the four.
struct TypeNetHistorique {
    TAV_CHAMPS_NET_HISTORIQUE_COMMUNS
    TypeNote MoyenneEleve;
    // Kept apart from the computed mark, so both survive a round trip through the article.
    TypeNote MoyenneEleveDeliberee;
    // Identifier in the acquisition level table, translated as an optional reference.
    uint32_t IdentNiveauDAcquisition;
    TypeNote MoyenneClasse;
    QString AppreciationAnnuelle;
    TypeCoefficient Coefficient;
    // Scale stored with the row itself; older rows lack it and take the default scale of the base
    // when they are read.
    TypeNote Bareme;
    TypePositionnement Positionnement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHistorique, TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE,
                             TAV_CHAMP(MoyenneEleve), TAV_CHAMP(MoyenneEleveDeliberee),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(MoyenneClasse),
                             TAV_CHAMP(AppreciationAnnuelle), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(Bareme), TAV_CHAMP(Positionnement))

// Below 2017: no acquisition level, scale or positioning.
struct TypeNetHistoriqueAvant2017 {
    // The common block comes first in every layout, and the fields after it are those that vary.
    TAV_CHAMPS_NET_HISTORIQUE_COMMUNS
    TypeNote MoyenneEleve;
    // Present from 27 onwards, which is why this layout keeps its own stored value instead of the
    // empty mark given to older rows.
    TypeNote MoyenneEleveDeliberee;
    TypeNote MoyenneClasse;
    QString AppreciationAnnuelle;
    // Read as stored; for rows below 27 the conversion supplies 1.0.
    TypeCoefficient Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHistoriqueAvant2017, TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE,
                             TAV_CHAMP(MoyenneEleve), TAV_CHAMP(MoyenneEleveDeliberee),
                             TAV_CHAMP(MoyenneClasse), TAV_CHAMP(AppreciationAnnuelle),
                             TAV_CHAMP(Coefficient))

// Below 27: no deliberated mark, no coefficient.
struct TypeNetHistoriqueAvant27_0_0 {
    // Same common block as the newer rows, followed by just two marks and the appreciation.
    TAV_CHAMPS_NET_HISTORIQUE_COMMUNS
    TypeNote MoyenneEleve;
    TypeNote MoyenneClasse;
    QString AppreciationAnnuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHistoriqueAvant27_0_0, TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE,
                             TAV_CHAMP(MoyenneEleve), TAV_CHAMP(MoyenneClasse),
                             TAV_CHAMP(AppreciationAnnuelle))

// Below 26: the marks packed in two bytes.
struct TypeNetHistoriqueAvant26_0_0 {
    // The common block has not changed even here; the difference from the layout below 27 lies in
    // the type of the two marks.
    TAV_CHAMPS_NET_HISTORIQUE_COMMUNS
    uint16_t MoyenneEleve;
    uint16_t MoyenneClasse;
    QString AppreciationAnnuelle;
};
// Same field names as the description of the layout below 27, but they now refer to two-byte
// members.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHistoriqueAvant26_0_0, TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE,
                             TAV_CHAMP(MoyenneEleve), TAV_CHAMP(MoyenneClasse),
                             TAV_CHAMP(AppreciationAnnuelle))
#undef TAV_CHAMPS_NET_HISTORIQUE_COMMUNS
#undef TAV_DESCRIPTION_NET_HISTORIQUE_COMMUNE

class TNetHistorique : public TNetViVurType<TypeHistorique, TypeNetHistorique> {
    TAV_CLASSE(TNetHistorique, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // AFlag is not used by any of the four readers of this table, so an article is filled the same
    // way whatever its value.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHistorique &ANet,
                            TypeHistorique &AArticle, uint8_t AFlag) override;
    // ANumero and AFlag are ignored by the definition; the row is built from the article and the
    // tables of the base.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeHistorique &AArticle,
                          TypeNetHistorique &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Reads bases from 27 up to, but not including, 2017. Acquisition level, scale and positioning are
// supplied on reading.
class TNetHistoriqueAvant2017
    : public TNetViVurTypeAncien<TypeHistorique, TypeNetHistoriqueAvant2017> {
    TAV_CLASSE(TNetHistoriqueAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHistoriqueAvant2017 &ANet,
                            TypeHistorique &AArticle, uint8_t AFlag) override;
};

// Reads bases from 26 up to, but not including, 27. It also supplies an empty deliberated mark and
// a coefficient of 1.
class TNetHistoriqueAvant27_0_0
    : public TNetViVurTypeAncien<TypeHistorique, TypeNetHistoriqueAvant27_0_0> {
    TAV_CLASSE(TNetHistoriqueAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHistoriqueAvant27_0_0 &ANet,
                            TypeHistorique &AArticle, uint8_t AFlag) override;
};

// Reads bases below 26, with the same supplied values as the class above, after converting both
// marks from their two-byte form.
class TNetHistoriqueAvant26_0_0
    : public TNetViVurTypeAncien<TypeHistorique, TypeNetHistoriqueAvant26_0_0> {
    TAV_CLASSE(TNetHistoriqueAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHistoriqueAvant26_0_0 &ANet,
                            TypeHistorique &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Tav bases, always in the others.
struct TInstanciateurHistorique {
    // The layout depends on the version of the base and the minimum version on its product; the
    // two choices are made independently.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
