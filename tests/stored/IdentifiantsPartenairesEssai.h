#pragma once

// The partner identifiers of a test base: sources and identifier rows kept in memory, with
// one identifier per (source, identifier) as the identifier table's unique key has it.

#include "stored/contrats/IdentifiantsPartenaires.h"

#include "data/base/BaseXi.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>

class TIdentifiantsPartenairesEssai : public TObjetInterfacable, public IIdentifiantsPartenaires {
    TAV_INTERFACES(TIdentifiantsPartenairesEssai, TObjetInterfacable, IIdentifiantsPartenaires)
public:
    TIdentifiantsPartenairesEssai() : TObjetInterfacable(true) {}

    struct TIdentifiant {
        uint32_t Ressource;
        TypeGenreRessourceSourceIdentifiant Genre;
        uint32_t Source;
        QString Valeur;
    };
    QStringList Sources;
    QList<TIdentifiant> Identifiants;

    uint32_t SourceDeNom(const QString &ANom) override {
        return uint32_t(Sources.indexOf(ANom) + 1);
    }
    uint32_t CreerSourcePartenaire(const QString &ANom) override {
        Sources.append(ANom);
        return uint32_t(Sources.size());
    }
    void CreerIdentifiant(uint32_t ANumeroRessource, TypeGenreRessourceSourceIdentifiant AGenre,
                          uint32_t ASource, const TypeLoginChiffre &AIdentifiant) override {
        const QString valeur = AIdentifiant.ValeurEnClair();
        for (const TIdentifiant &i : Identifiants)
            if (i.Source == ASource && i.Valeur == valeur)
                throw Exception(QStringLiteral("Identifiant déjà attribué"));
        Identifiants.append({ANumeroRessource, AGenre, ASource, valeur});
    }

    // Registered in ABase's extension dictionary; the object is kept alive by it.
    static TIdentifiantsPartenairesEssai *Inscrire(TBaseXi &ABase) {
        const TPtr<TIdentifiantsPartenairesEssai> s = Creer<TIdentifiantsPartenairesEssai>();
        ABase.DictionnaireExtensions().AjouterExtension(IIdentifiantsPartenaires::IID,
                                                        TPtr<IInterface>(s->CommeInterface()));
        return s.get();
    }
};
