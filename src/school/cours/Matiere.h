#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationMatiere.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/personnels/Discipline.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

class TParametresPrevisionnel;

// A subject of the school: a taught subject, or one of the technical subjects (the empty
// one, reservations, school life...).
struct TypeMatiere {
    uint32_t Ident;
    TypeOrigineCreationMatiere OrigineCreation;
    QString Code;
    QString Libelle; // with Code, unique
    QString LibelleLong;
    TColor CouleurMatiere;
    uint32_t NumeroMetaMatiere; // 0 allowed
    uint32_t NumeroDiscipline;  // 0 allowed
    uint32_t EffectifParGroupe;
    bool EstExtraite;
    bool EstSpecialite;
    bool EstLVE;
    bool AP;
    uint32_t NumeroThematiqueEPI; // 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CouleurMatiere), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(NumeroDiscipline), TAV_CHAMP(EffectifParGroupe),
                             TAV_CHAMP(EstExtraite), TAV_CHAMP(EstSpecialite), TAV_CHAMP(EstLVE),
                             TAV_CHAMP(AP), TAV_CHAMP(NumeroThematiqueEPI))

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
    TAV_CLASSE_XI(TXiMatiere_Base, TXiClientServeur_)
public:
    TXiMatiere_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel, TXiDiscipline &ADisciplines,
                    TXiMetaMatiere &AMetaMatieres, TXiThematiqueEPI &AThematiques);

    void DeclarerReferencements() override;
    // Origins 1 to 8 are unique; the user's and the primary-school subjects are left out.
    static TypeModeIndexation ModeIndexOrigine(const TypeMatiere &ARecord);

protected:
    TPtr<TParametresPrevisionnel> FPrevisionnel;
    TXiDiscipline &FDisciplines;
    TXiMetaMatiere &FMetaMatieres;
    TXiThematiqueEPI &FThematiques;
    TIndexComparaison<TypeMatiere> *FIndexLibelleCode;
    TIndexComparaison<TypeMatiere> *FIndexCode;
    TIndexComparaison<TypeMatiere> *FIndexCouleur;
    TIndexComparaison<TypeMatiere> *FIndexExtraite;
    TIndexComparaison<TypeMatiere> *FIndexMetaMatiere;
    TIndexComparaison<TypeMatiere> *FIndexOrigine;
    TIndexComparaison<TypeMatiere> *FIndexLibelleCodeSansCasse;
    TIndexComparaison<TypeMatiere> *FIndexDiscipline;
    TIndexComparaison<TypeMatiere> *FIndexThematique;
};

class TXiMatiere : public TXiMatiere_Base {
    TAV_CLASSE_XI(TXiMatiere, TXiMatiere_Base)
public:
    static constexpr TColor CouleurParDefaut = CouleurRGB(192, 192, 192);

    TXiMatiere(const TPtr<TParametresPrevisionnel> &APrevisionnel, TXiDiscipline &ADisciplines,
               TXiMetaMatiere &AMetaMatieres, TXiThematiqueEPI &AThematiques);

    // A user's silver subject of the forecast's group size.
    void ValeursParDefautDe(TypeMatiere &ARecord) const override;
    // The empty subject is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Renames the label refused by the label-and-code key.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;

    uint32_t NumeroMatiereVide() const { return FMatiereVide; }
    // By label, then code.
    const TIndexComparaison<TypeMatiere> &IndexLibelleCode() const { return *FIndexLibelleCode; }
    void SetNumeroMatiereVide(uint32_t AMatiere) { FMatiereVide = AMatiere; }

    QString GetCode(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // "code - label" with AAvecCode and a code.
    QString LibelleAvecCode(uint32_t ANumero, bool AAvecCode) const;
    TColor GetCouleur(uint32_t ANumero) const;
    TypeOrigineCreationMatiere OrigineCreation(uint32_t ANumero) const;
    bool OrigineCreationDansEnsemble(uint32_t ANumero,
                                     const TypeOriginesCreationMatiere &AOrigines) const;
    uint32_t NumeroMetaMatiere(uint32_t ANumero) const;
    uint32_t NumeroThematiqueEPI(uint32_t ANumero) const;
    bool EstExtraite(uint32_t ANumero) const;
    bool EstLVE(uint32_t ANumero) const;
    // Flagged and of the personalised-support family.
    bool EstAP(uint32_t ANumero) const;
    // Of the EPI family, with a theme.
    bool EstEPI(uint32_t ANumero) const;

    uint32_t NumeroDeLibelleEtCode(const QString &ALibelle, const QString &ACode) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumero(const QString &ALibelle, const QString &ACode, bool AApproche) const;
    // 0 for the empty label; the first of that label in label-and-code order.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    TCardinalDynArray MatieresDeLibelle(const QString &ALibelle, bool AApproche) const;
    TCardinalDynArray MatieresDeCode(const QString &ACode) const;
    TCardinalDynArray MatieresDeDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray MatieresDeMetaMatiere(uint32_t AMetaMatiere) const;
    TCardinalDynArray MatieresDeThematiqueEPI(uint32_t AThematique) const;
    // 0 for the user's and the primary-school origins.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationMatiere AOrigine) const;
    uint32_t NumeroMatiereNonDesignee() const {
        return NumeroDeOrigineCreation(OCMa_Util_NonDesignee);
    }
    uint32_t NumeroMatiereReservationSalle() const {
        return NumeroDeOrigineCreation(OCMa_Util_ReservationSalle);
    }
    uint32_t NumeroMatiereReservationMateriel() const {
        return NumeroDeOrigineCreation(OCMa_Util_ReservationMateriel);
    }
    bool EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero) const;
    static bool EstMatierePrimaire(const TypeMatiere &ARecord) {
        return ARecord.OrigineCreation == OCMa_Util_Primaire;
    }
    static bool EstSansCodeNiLibelle(const TypeMatiere &ARecord) {
        return ARecord.Code.isEmpty() && ARecord.Libelle.isEmpty();
    }

    // Through the unchecked write; whether a row changed.
    bool SetEstExtraite(uint32_t ANumero, bool AValeur);
    // Every real subject.
    bool SetEstExtraiteToutes(bool AValeur);
    // With AValeur true, the extraction is first cleared.
    bool SetEstExtraiteListe(const TCardinalDynArray &ANumeros, bool AValeur);
    TCardinalDynArray MatieresExtraites() const;
    int32_t NombreMatieresExtraites() const { return int32_t(MatieresExtraites().size()); }
    // The real subjects by label, then code.
    TypeListeCardinal ListeMatieres(bool AExtraitesSeules) const;
    TypeListeCardinal MatieresParLibelle() const { return ListeMatieres(false); }
    // Each real subject's label with its number, by label then code; nothing for nil.
    void RemplirListeLibelles(QList<std::pair<QString, uint32_t>> *AListe) const;
    // "..." past AMaximum numbers (0: no maximum); else the labels as they are.
    QString StrLibelles(const TCardinalDynArray &ANumeros, int32_t AMaximum,
                        const QString &ASeparateur) const;
    int32_t NombreMatieresReelles() const;
    // Subjects without a predefined origin 1 to 8.
    int32_t NombreMatieresOrdinaires() const;
    TypeEnsembleCardinal EnsembleMatieresOrdinaires() const;
    TypeEnsembleCardinal EnsembleMatieresLVE() const;
    // Distinct numbers.
    int32_t NombreMatieresOrdinairesParmi(const TCardinalDynArray &ANumeros) const;

private:
    // Follows rollbacks; 0 after Vider or once its row is deleted.
    TCelluleTransactionnelle FMatiereVide;
};
