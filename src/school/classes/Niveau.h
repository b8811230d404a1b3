#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/OrientationNiveau.h"
#include "school/classes/OrigineCreationNiveau.h"
#include "school/types/Note.h"
#include "school/types/ParametresSelonPays.h"

#include <QString>

#include <array>
#include <cstdint>

// The year group of a class or a pupil: a national predefined level, the user's own, or the
// "Non désigné" level the imports give a class without one.
struct TypeNiveau {
    uint32_t Ident;
    TypeOrigineCreationNiveau OrigineCreation;
    QString Libelle; // unique
    QString TexteInformatif;
    bool PublierTexteInformatif;
    TypeOptionsDemandesFamille OptionsDemandeFamille;
    TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
    TypeNombreDemandesFamille NombreMaxDemandeFamille;
    TypeNote BaremeNotation; // 20 for marks out of 20
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNiveau, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(TexteInformatif),
                             TAV_CHAMP(PublierTexteInformatif), TAV_CHAMP(OptionsDemandeFamille),
                             TAV_CHAMP(OptionsDecisionOrientation),
                             TAV_CHAMP(NombreMaxDemandeFamille), TAV_CHAMP(BaremeNotation))

class TXiNiveau_Base : public TXiClientServeur<TypeNiveau> {
    TAV_CLASSE_XI(TXiNiveau_Base, TXiClientServeur_)
public:
    TXiNiveau_Base();

protected:
    TIndexComparaison<TypeNiveau> *FIndexLibelle;
    // The predefined levels and "Non désigné", one per origin.
    TIndexComparaison<TypeNiveau> *FIndexOrigine;
    TIndexComparaison<TypeNiveau> *FIndexLibelleSansCasse;
};

class TXiNiveau : public TXiNiveau_Base {
    TAV_CLASSE_XI(TXiNiveau, TXiNiveau_Base)
public:
    // The kinds of the predefined-level cache: 1 "6EME" to 10 "CAP2" are the origins 1 to
    // 10, 11 "CP" to 15 "CM2" the origins 12 to 16; "Non désigné" has none.
    static constexpr int32_t NombreNiveauxPredefinis = 15;

    explicit TXiNiveau(const TypeParametresSelonPays &AParametresSelonPays);

    // A user's level: every request option, four requests per stage, the country's scale.
    void ValeursParDefautDe(TypeNiveau &ARecord) const override;
    // Neither the levels the country imposes nor "Non désigné".
    bool EstModifiable(uint32_t ANumero) const override;
    // Not the levels the country imposes; "Non désigné" may go.
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroNiveauDeLibelle(const QString &ALibelle) const;
    uint32_t NumeroNiveauDeLibelleVide() const { return NumeroNiveauDeLibelle(QString()); }
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumeroNiveau(const QString &ALibelle, bool AApproche) const;
    // 0 for OCN_Utilisateur.
    uint32_t NumeroNiveauDOrigine(TypeOrigineCreationNiveau AOrigine) const;
    uint32_t NumeroNiveau6EME() const { return NumeroNiveauDOrigine(OCN_Pre_6EME); }
    uint32_t NumeroNiveau5EME() const { return NumeroNiveauDOrigine(OCN_Pre_5EME); }
    uint32_t NumeroNiveau4EME() const { return NumeroNiveauDOrigine(OCN_Pre_4EME); }
    uint32_t NumeroNiveau3EME() const { return NumeroNiveauDOrigine(OCN_Pre_3EME); }
    uint32_t NumeroNiveau2ND() const { return NumeroNiveauDOrigine(OCN_Pre_2ND); }
    uint32_t NumeroNiveau1ERE() const { return NumeroNiveauDOrigine(OCN_Pre_1ERE); }
    uint32_t NumeroNiveauTERMINALE() const { return NumeroNiveauDOrigine(OCN_Pre_TERMINALE); }
    uint32_t NumeroNiveauCP() const { return NumeroNiveauDOrigine(OCN_Pre_CP); }
    uint32_t NumeroNiveauCE1() const { return NumeroNiveauDOrigine(OCN_Pre_CE1); }
    uint32_t NumeroNiveauCE2() const { return NumeroNiveauDOrigine(OCN_Pre_CE2); }
    uint32_t NumeroNiveauCM1() const { return NumeroNiveauDOrigine(OCN_Pre_CM1); }
    uint32_t NumeroNiveauCM2() const { return NumeroNiveauDOrigine(OCN_Pre_CM2); }
    uint32_t NumeroNiveauNonDesigne() const { return NumeroNiveauDOrigine(OCN_Util_NonDesigne); }

    TypeOrigineCreationNiveau GetOrigineCreation(uint32_t ANumero) const;
    bool EstNiveauCollege(uint32_t ANumero) const;
    bool EstNiveauCycle4(uint32_t ANumero) const;
    bool EstNiveauLycee(uint32_t ANumero) const;
    bool EstNiveauPrimaire(uint32_t ANumero) const;
    // By label.
    TCardinalDynArray NiveauxCollegeTries() const;
    TCardinalDynArray NiveauxLyceeTries() const;
    TCardinalDynArray NiveauxPrimaireTries() const;

    // AGenre 1 to 15; 0 for a kind outside.
    uint32_t GetNumeroNiveauPredefini(int32_t AGenre) const;
    // Ignored for a kind outside 1 to 15.
    void SetNumeroNiveauPredefini(int32_t AGenre, uint32_t ANumero);
    // The first kind caching ANumero; 0 when none.
    int32_t NiveauPredefiniDeNumero(uint32_t ANumero) const;
    bool EstPremiereOuTerminale(uint32_t ANumero) const;

    int32_t GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const;
    // 1 for a missing level.
    TypeNote GetBaremeNotation(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // The non-empty labels, trimmed, joined by ASeparateur.
    QString StrLibelles(const TCardinalDynArray &ANumeros, const QString &ASeparateur) const;
    // The cached predefined level a class name starts with ("6A", "t2", "SEC3", "CE1 B") or
    // holds ("ULIS"); 0 when none, or when that kind is not cached.
    uint32_t NumeroNiveauDeNomDeClasse(const QString &ANom) const;

private:
    // The base's settings, by address: a change of country reaches the table.
    const TypeParametresSelonPays &FParametresSelonPays;
    // Predefined order: "Non désigné", the predefined levels by origin, then the user's.
    TIndexComparaison<TypeNiveau> *FIndexOrdrePredefini;
    // "Non désigné" first, then by label.
    TIndexComparaison<TypeNiveau> *FIndexOrdreLibelle;
    // Kind k at element k - 1; each follows rollbacks and is 0 after Vider.
    std::array<TCelluleTransactionnelle, NombreNiveauxPredefinis> FNiveauxPredefinis;
};

// The position of a code in the national list of MEFSTAT4 codes, 1 to 165; 0 for the empty
// code or one outside the list.
int32_t IndiceMEFStat4(const QString &ACode);
// The predefined kind (1 to 10) a MEFSTAT4 code stands for; false, with kind 1, when none.
bool NiveauPredefiniDeMEFStat4(const QString &ACode, int32_t &AGenre);
