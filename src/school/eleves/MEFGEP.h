/*
 * Declares the training level row and its table, split into a base that owns the indexes and the
 * link to the MEFSTAT4 table, and a derived class that offers the lookups. Callers go from codes
 * to a row number, then from that number to single fields through the getters.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/MEFStat4GEP.h"

#include <QString>
#include <cstdint>

// A training level (MEF) as the national structure files give it.
struct TypeMEFGEP {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite; // (Formation, Specialite) unique
    QString Libelle;
    QString LibelleLong;
    uint32_t Effectif;
    QString MEFStat11;
    // Article number in the MEFSTAT4 table, not the four-character code itself; GetCodeMEFStat4
    // gives the code.
    uint32_t NumeroMEFStat4; // 0 allowed
    QString StatutMEF;
    QString CodeSTSMEFRattachement;
    int32_t NbOptObligatoires;
    int32_t NbOptMinimums;
    bool RenforcementLangues;
    bool InscriptionEtablissement;
    bool MEFOrigine;
    bool MEFSelectionne;
    bool MEFSelOrig;
    TDateTime DateOuverture;
    TDateTime DateFermeture;
};
// A field added to the struct must be added here as well, with TAV_CHAMP_DATE if it is a date.
TAV_INFO_TYPE_ENREGISTREMENT(TypeMEFGEP, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS), TAV_CHAMP(Formation),
                             TAV_CHAMP(Specialite), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(Effectif), TAV_CHAMP(MEFStat11), TAV_CHAMP(NumeroMEFStat4),
                             TAV_CHAMP(StatutMEF), TAV_CHAMP(CodeSTSMEFRattachement),
                             TAV_CHAMP(NbOptObligatoires), TAV_CHAMP(NbOptMinimums),
                             TAV_CHAMP(RenforcementLangues), TAV_CHAMP(InscriptionEtablissement),
                             TAV_CHAMP(MEFOrigine), TAV_CHAMP(MEFSelectionne),
                             TAV_CHAMP(MEFSelOrig), TAV_CHAMP_DATE(DateOuverture),
                             TAV_CHAMP_DATE(DateFermeture))

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
    TAV_CLASSE_XI(TXiMEFGEP_Base, TXiClientServeur_)
public:
    // The table is kept by reference, not copied, so it must be built before this one and outlive
    // it.
    explicit TXiMEFGEP_Base(TXiMEFStat4GEP &AMEFStat4);

    void DeclarerReferencements() override;

protected:
    TXiMEFStat4GEP &FMEFStat4;
    TIndexComparaison<TypeMEFGEP> *FIndexFormationSpecialite;
    // Not unique, unlike the formation and speciality index: several levels may share a value.
    TIndexComparaison<TypeMEFGEP> *FIndexMEFStat11;
    TIndexComparaison<TypeMEFGEP> *FIndexMEFStat4;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
    TAV_CLASSE_XI(TXiMEFGEP, TXiMEFGEP_Base)
public:
    using TXiMEFGEP_Base::TXiMEFGEP_Base;

    // Both parts are needed, since neither is unique by itself.
    uint32_t MEFGEPDeFormationSpecialite(const QString &AFormation,
                                         const QString &ASpecialite) const;
    // In index order.
    TCardinalDynArray MEFGEPDeMEFStat4(uint32_t AMEFStat4) const;
    QString GetLibelleLong(uint32_t AMEFGEP) const;
    QString GetCodeSTS(uint32_t AMEFGEP) const;
    QString GetFormation(uint32_t AMEFGEP) const;
    QString GetSpecialite(uint32_t AMEFGEP) const;
    QString GetMEFStat11(uint32_t AMEFGEP) const;
    // The code of the level's MEFSTAT4 row; empty when the level or that row is absent.
    QString GetCodeMEFStat4(uint32_t AMEFGEP) const;
};
