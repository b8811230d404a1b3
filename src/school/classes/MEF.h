#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/MEFGEP.h"

#include <QString>
#include <cstdint>

class TParametresPrevisionnel;

// A training level (MEF): the course of study a pupil follows in a year. It sits with the
// levels, which it references.
struct TypeMEF {
    uint32_t Ident;
    QString CodeSTS;   // national code
    QString Formation; // with Specialite, unique
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t NumeroNiveau; // 0 allowed
    uint32_t NumeroMEFGEP; // the national level it comes from; 0 allowed
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
    uint32_t NumeroDiplome; // 0 allowed
    bool EstExtrait;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMEF, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS), TAV_CHAMP(Formation),
                             TAV_CHAMP(Specialite), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroMEFGEP),
                             TAV_CHAMP(EffectifParClasse), TAV_CHAMP(EffectifMEF),
                             TAV_CHAMP(CreationManuelle), TAV_CHAMP(NumeroDiplome),
                             TAV_CHAMP(EstExtrait))

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
    TAV_CLASSE_XI(TXiMEF_Base, TXiClientServeur_)
public:
    TXiMEF_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel, TXiDiplome &ADiplomes,
                TXiMEFGEP &AMEFGEP, TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;
    const TIndexComparaison<TypeMEF> &IndexLibelleLong() const { return *FIndexLibelleLong; }

protected:
    TPtr<TParametresPrevisionnel> FPrevisionnel;
    TXiDiplome &FDiplomes;
    TXiMEFGEP &FMEFGEP;
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeMEF> *FIndexFormationSpecialite;
    TIndexComparaison<TypeMEF> *FIndexExtraitLibelle;
    TIndexComparaison<TypeMEF> *FIndexMEFGEP;
    TIndexComparaison<TypeMEF> *FIndexLibelleLong;
    TIndexComparaison<TypeMEF> *FIndexNiveauFormation;
    TIndexComparaison<TypeMEF> *FIndexDiplome;
};

class TXiMEF : public TXiMEF_Base {
    TAV_CLASSE_XI(TXiMEF, TXiMEF_Base)
public:
    using TXiMEF_Base::TXiMEF_Base;

    // Extracted, with the forecast block's class size read at the call.
    void ValeursParDefautDe(TypeMEF &ARecord) const override;

    uint32_t NumeroParFormationSpecialite(const QString &AFormation,
                                          const QString &ASpecialite) const;
    // In the order of their keys.
    TCardinalDynArray MEFsDuDiplome(uint32_t ADiplome) const;
    TCardinalDynArray MEFsDuMEFGEP(uint32_t AMEFGEP) const;
    // By formation.
    TCardinalDynArray MEFsDuNiveau(uint32_t ANiveau) const;
    TCardinalDynArray MEFsParLibelleLong(const QString &ALibelleLong) const;
    // The first level of MEFsDuDiplome at that level; 0 when none.
    uint32_t MEFDuDiplomeEtNiveau(uint32_t ADiplome, uint32_t ANiveau) const;
    // The level holding exactly that code when it is the only one; 0 for the empty code.
    uint32_t NumeroParCodeSTS(const QString &ACode) const;
    uint32_t GetNumeroNiveau(uint32_t AMEF) const;
    uint32_t GetNumeroMEFGEP(uint32_t AMEF) const;
    QString GetLibelleLong(uint32_t AMEF) const;
    // The national level's MEFSTAT4 code; with AAvecRepli, failing that, the first four
    // characters of its MEFSTAT11 code.
    QString GetCodeMEFStat4(uint32_t AMEF, bool AAvecRepli) const;
    // A first-year or last-year level of the lycée: codes 2212 and 2213, or for a code the
    // list lacks (AHorsListe then true), the level's predefined 1ERE or TERMINALE level.
    bool EstMEFPremiereOuTerminale(uint32_t AMEF, bool &AHorsListe) const;
    // The same under the name the level queries use.
    bool EstMEFCycleTerminal(uint32_t AMEF, bool &AHorsListe) const {
        return EstMEFPremiereOuTerminale(AMEF, AHorsListe);
    }

    // Through the checked write; false when nothing was written (absent, unchanged, refused).
    bool SetEstExtrait(uint32_t AMEF, bool AValeur);
    void SetEstExtraitTous(bool AValeur);
    bool GetEstExtrait(uint32_t AMEF) const;
    // By label.
    TCardinalDynArray MEFsExtraits() const;
    int32_t NombreMEFsExtraits() const;
};
