#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Who made a mention: the user, or one of the four predefined ones. Ordinals are the stored
// values.
enum TypeOrigineCreationMention : uint8_t {
    OCMent_Utilisateur,
    OCMent_Expl_Felicitations,
    OCMent_Expl_Encouragements,
    OCMent_Expl_AvertissementDeTravail,
    OCMent_Expl_AvertissementDeConduite
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMention, u"OCMent_Utilisateur",
                          u"OCMent_Expl_Felicitations", u"OCMent_Expl_Encouragements",
                          u"OCMent_Expl_AvertissementDeTravail",
                          u"OCMent_Expl_AvertissementDeConduite")

// The label of a predefined mention: "Félicitations", "Encouragements", "Mise en garde pour
// le travail"; empty for the other origins.
QString LibelleMentionPredefinie(TypeOrigineCreationMention AOrigine);

// A mention a class council can award.
struct TypeMention {
    uint32_t Ident;
    QString Libelle;                            // unique
    TypeOrigineCreationMention OrigineCreation; // each predefined origin once
    bool Imprimee;                              // printed on report cards
    int32_t Ordre;                              // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMention, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Imprimee), TAV_CHAMP(Ordre))

class TXiMention_Base : public TXiClientServeur<TypeMention> {
    TAV_CLASSE_XI(TXiMention_Base, TXiClientServeur_)
public:
    TXiMention_Base();

protected:
    TIndexComparaison<TypeMention> *FIndexLibelle; // unique
    TIndexComparaison<TypeMention> *FIndexOrdre;   // unique
    TIndexComparaison<TypeMention> *FIndexOrigine;
    TIndexComparaison<TypeMention> *FIndexImprimeeLibelle; // printed first
};

class TXiMention : public TXiMention_Base {
    TAV_CLASSE_XI(TXiMention, TXiMention_Base)
public:
    using TXiMention_Base::TXiMention_Base;

    // A user mention, printed, ordered after the last one (1 in an empty table). The largest
    // order rather than the count: after a deletion the count may name a used order.
    void ValeursParDefautDe(TypeMention &ARecord) const override;
    bool EstModifiable(uint32_t ANumero) const override { return Existe(ANumero); }
    bool EstSupprimable(uint32_t ANumero) const override { return Existe(ANumero); }

    uint32_t NumeroMentionDeLibelle(const QString &ALibelle) const;
    uint32_t NumeroMentionDOrdre(int32_t AOrdre) const;
    // 0 for the user's origin.
    uint32_t NumeroMentionDOrigine(TypeOrigineCreationMention AOrigine) const;
    QString LibelleMention(uint32_t ANumero) const;
    // One of the Italian "not admitted" labels, whatever the case; the label is not trimmed.
    bool EstMentionNonAdmis(uint32_t ANumero) const;
};
