#pragma once

#include "data/fichier/NetDonneeParametresBase.h"
#include "data/fichier/NetParametresBase.h"

#include <QString>

class TBaseViVur;
class TNetBase;
class TParametresBase;

// The stored frames of the school base's 26 parameter blocks, in the order the "PARAM"
// section holds them: the frame's class suffix (the school block's field is Parametres
// followed by it) and the block's tag. Each frame writes its block's stored fields as the
// generic frame does: the byte layout of each block is the generic one until the blocks get
// layouts of their own (their LireValeurs / EcrireValeurs).
// clang-format off
#define TAV_LISTE_NET_PARAMETRES_VUZ(X, PROPRIETE) \
    X(AbsenceEleve, "ABS") \
    X(Archivage, "PRMARCHV") \
    X(ArchivageDodudadiv, "PRMARCHVMONO") \
    X(Brevet, "BRE") \
    X(Contact, "CTCT") \
    X(DEP, "DEP") \
    X(ExportNotanet, "EXP") \
    X(GEP, "PGEP") \
    X(Grille, "GRL") \
    X(Annee, "ANNEE") \
    X(Calculateur, "CALC") \
    X(Configuration, "PCF") \
    X(Identite, "PID") \
    X(Impression, "IMP") \
    X(Libelle, "LIBL") \
    X(Dodudadiv, "MON") \
    X(Notation, "NOT") \
    X(Previsionnel, "PRV") \
    PROPRIETE(Propriete, "PROP") \
    X(Rencontres, "RENCONTRE") \
    X(Ressources, "RESS") \
    X(Sauvegarde, "PRMSAUV") \
    X(SauvegardeDodudadiv, "PRMSAUVMONO") \
    X(Site, "SIT") \
    X(Statistiques, "STAT") \
    X(TachesAuto, "PTA")
// clang-format on

// The frame of a school block: the generic frame, which also keeps the school base.
class TNetParametresBaseVuz : public TNetParametresBase {
    TAV_CLASSE(TNetParametresBaseVuz, TNetParametresBase)
public:
    TNetParametresBaseVuz(const QString &ATag, TNetBase *ABase, TBaseViVur *ABaseViVur,
                          TParametresBase *ABloc);
    TBaseViVur *BaseViVur() const { return FBaseViVur; }

private:
    TBaseViVur *FBaseViVur;
};

#define TAV_DECLARER_NET_PARAMETRES(NOM, TAG)                                                      \
    class TNetParametres##NOM : public TNetParametresBaseVuz {                                     \
        TAV_CLASSE(TNetParametres##NOM, TNetParametresBaseVuz)                                     \
    public:                                                                                        \
        static QString TagParametres() { return QStringLiteral(TAG); }                             \
        TNetParametres##NOM(TNetBase *ABase, TBaseViVur *ABaseViVur, TParametresBase *ABloc)       \
            : TNetParametresBaseVuz(TagParametres(), ABase, ABaseViVur, ABloc) {}                  \
    };
#define TAV_SANS_DECLARATION(NOM, TAG)
TAV_LISTE_NET_PARAMETRES_VUZ(TAV_DECLARER_NET_PARAMETRES, TAV_SANS_DECLARATION)
#undef TAV_DECLARER_NET_PARAMETRES
#undef TAV_SANS_DECLARATION

// The property block's frame. Its update is a stand-in that changes nothing until the
// property block has a stored layout of its own, which brings the update.
class TNetParametresPropriete : public TNetParametresBaseVuz {
    TAV_CLASSE(TNetParametresPropriete, TNetParametresBaseVuz)
public:
    static QString TagParametres() { return QStringLiteral("PROP"); }
    TNetParametresPropriete(TNetBase *ABase, TBaseViVur *ABaseViVur, TParametresBase *ABloc)
        : TNetParametresBaseVuz(TagParametres(), ABase, ABaseViVur, ABloc) {}
    virtual void Actualiser(bool) {}
};

// The "PARAM" section of a school base.
class TNetDonneeParametresBaseVuz : public TNetDonneeParametresBase {
    TAV_CLASSE(TNetDonneeParametresBaseVuz, TNetDonneeParametresBase)
public:
    TNetDonneeParametresBaseVuz() = default;
};

// The stored notification part, registered after the tables. No layout of its content is
// known, so it writes no element; an element under its name is skipped without error.
class TNetDonneeNotification : public TCustomNetDonnee {
    TAV_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
public:
    explicit TNetDonneeNotification(TNetBase *ABase) : FBase(ABase) {}
    static QString NomNotification() { return QStringLiteral("NOTIFICATION"); }
    QString Nom() const override { return NomNotification(); }
    TNetBase *Base() const { return FBase; }

protected:
    TPtr<IErreur> SerialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> SerialiserContenu(IFormatter *) override { return {}; }
    TPtr<IErreur> DeserialiserEntete(IFormatter *) override { return {}; }
    TPtr<IErreur> DeserialiserContenu(IFormatter *) override { return {}; }

private:
    TNetBase *FBase;
};
