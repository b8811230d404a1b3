#pragma once

// Where the whole-base parameters of an InfoBase document go: a new base, made with the
// document's grid. The factory makes it and, when the creation fails, discards it so that
// nothing half-created stays open. This layer's implementation keeps the base in memory
// (TFabriqueBaseMemoire); a factory that writes a base file stands with the displayed-base
// manager above.

#include "school/parametres/ParametresGrille.h"
#include "school/types/ParametresSelonPays.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <functional>

class TBaseViVur;
class TCorrespondanceBaseXML;
class TInfoBaseXMLTav;

class IFabriqueBaseInfoBase {
public:
    virtual ~IFabriqueBaseInfoBase() = default;
    // A new base with the grid's values, its other blocks at a new base's defaults, its
    // calculation objects made, the process's current base. Nil when it cannot be made.
    virtual TBaseViVur *CreerBase(const TypeParametresGrilleNouvelleBase &AGrille,
                                  const QString &ANomFich) = 0;
    // Takes back a base made by CreerBase after a failure: the current base is the one
    // before it again, and the base is freed.
    virtual void Abandonner(TBaseViVur *ABase) = 0;
};

// Bases in memory: AFaireBase makes an empty base served by its services (its store, its
// reserved rows); the factory gives it the grid, opens its calculation objects and makes it
// current. The factory holds the bases it made until it goes.
class TFabriqueBaseMemoire final : public IFabriqueBaseInfoBase {
public:
    explicit TFabriqueBaseMemoire(std::function<TPtr<TBaseViVur>()> AFaireBase);
    ~TFabriqueBaseMemoire() override;
    TBaseViVur *CreerBase(const TypeParametresGrilleNouvelleBase &AGrille,
                          const QString &ANomFich) override;
    void Abandonner(TBaseViVur *ABase) override;

private:
    std::function<TPtr<TBaseViVur>()> FFaireBase;
    struct TBaseFaite {
        TPtr<TBaseViVur> Base;
        uint32_t Numero;
        uint32_t NumeroAvant;
    };
    std::vector<TBaseFaite> FBases;
};

// The whole road of a document read into ACorrespondance and AInfos (both already read and
// checked): the factory's new base with the parameters, then every container written into it
// with APrefixe. On any failure the new base is discarded, the former current base comes back,
// and the refusal is raised. Nil when the factory could not make a base.
TBaseViVur *CreerBaseDepuisDocument(TCorrespondanceBaseXML &ACorrespondance,
                                    TInfoBaseXMLTav &AInfos, IFabriqueBaseInfoBase &AFabrique,
                                    const QString &ANomFich, const QString &APrefixe);
