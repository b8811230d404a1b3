#pragma once

#include "core/graphisme/Couleurs.h"
#include "core/serialisation/InfoType.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/AlignementTexte.h"
#include "school/types/OrigineCreationEntete.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The per-line values of a header: line k of the block is element k - 1.
using TypeLogoTexte = std::array<QString, 5>;
using TypeLogoAutorisationTexte = std::array<bool, 5>;
using TypeLogoPolice = std::array<QString, 2>;
using TypeLogoTaille = std::array<uint16_t, 5>;
// The codes the printing of headers gives meaning to.
using TypeLogoStyle = std::array<uint16_t, 5>;
using TypeLogoCouleur = std::array<TColor, 5>;

// The header printed at the top of a document: a logo and up to five lines of text.
struct TypeEnteteCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    QString Libelle; // unique
    bool AfficherLeLogo;
    uint32_t TailleR;
    uint32_t TailleB;
    bool AfficherLeTexte;
    bool Proportions;
    bool AffichageADroite;
    bool AffichageCadre;
    TypeLogoTexte Texte;
    TypeLogoAutorisationTexte AutorisationTexte;
    TypeLogoPolice Police;
    TypeLogoTaille Height;
    TypeLogoStyle Style;
    TypeLogoCouleur Couleur;
    TypeAlignementTexte AlignementTexte;
    QByteArray Logo; // the picture's bytes
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEnteteCP, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(AfficherLeLogo), TAV_CHAMP(TailleR),
                             TAV_CHAMP(TailleB), TAV_CHAMP(AfficherLeTexte), TAV_CHAMP(Proportions),
                             TAV_CHAMP(AffichageADroite), TAV_CHAMP(AffichageCadre),
                             TAV_CHAMP(Texte), TAV_CHAMP(AutorisationTexte), TAV_CHAMP(Police),
                             TAV_CHAMP(Height), TAV_CHAMP(Style), TAV_CHAMP(Couleur),
                             TAV_CHAMP(AlignementTexte), TAV_CHAMP(Logo))

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
    TAV_CLASSE_XI(TXiEnteteCP_Base, TXiClientServeur_)
public:
    TXiEnteteCP_Base();

    // How the origin key holds a row; the descendant decides which origins it keeps.
    virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeEnteteCP &ARecord) const = 0;

protected:
    TIndexComparaison<TypeEnteteCP> *FIndexLibelle;
    TIndexComparaison<TypeEnteteCP> *FIndexOrigine;
};

class TXiEnteteCP : public TXiEnteteCP_Base {
    TAV_CLASSE_XI(TXiEnteteCP, TXiEnteteCP_Base)
public:
    TXiEnteteCP() : FEnteteParDefaut(*this) {}

    // The main header alone, unique: a base holds at most one.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeEnteteCP &ARecord) const override;
    // The default header may be changed, never deleted.
    bool EstSupprimable(uint32_t ANumero) const override;
    // A user's header: logo and text shown, every line allowed, left aligned.
    void ValeursParDefautDe(TypeEnteteCP &ARecord) const override;

    // 0 when none.
    uint32_t NumeroEnteteParDefaut() const { return FEnteteParDefaut; }
    void SetNumeroEnteteParDefaut(uint32_t AEntete) { FEnteteParDefaut = AEntete; }

    // Exact label; 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;

private:
    // Follows rollbacks; 0 after Vider or once its row is deleted.
    TCelluleTransactionnelle FEnteteParDefaut;
};
