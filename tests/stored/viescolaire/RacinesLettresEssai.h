/*
 * Points the external files of a test base at a folder of the test's choosing. The instantiator
 * keeps the root path and builds a configuration from it on request; the configuration fills its
 * records once, in its constructor, and then only answers look-ups. No folder is created here: the
 * test must make them.
 */
#pragma once

#include "school/etablissement/FichierExterne.h"
#include "school/types/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include "core/conteneurs/AssociationCardinalObjet.h"
#include "core/objets/ObjetInterfacable.h"

#include <QDir>
#include <QString>

// The templates' kind and the second kind under their own roots, the base's copies of the
// first in the sub-folder "Base".
class TConfigurationLettresEssai : public TObjetInterfacable, public IConfigurationFichierExterne {
    TAV_INTERFACES(TConfigurationLettresEssai, TObjetInterfacable, IConfigurationFichierExterne)
public:
    explicit TConfigurationLettresEssai(const QString &ARacine)
        : TObjetInterfacable(true), FInfos(Creer<TAssociationCardinalObjet>(true)) {
        for (const uint32_t genre : {TXiLettreType::GenreFichierLettreType,
                                     TXiLettreType::GenreFichierLettreTypeSecondaire}) {
            TInfosGenreFichierExterne *infos = Creer<TInfosGenreFichierExterne>().get();
            infos->Genre = genre;
            // The kind's number is the folder's name: root /tmp/x and kind 11 give /tmp/x/11. A
            // test that writes documents there must build the same path.
            infos->RepertoireRacinePrincipal = QDir(ARacine).filePath(QString::number(genre));
            infos->SousRepertoireGenre = QStringLiteral("Base");
            FInfos->SetValeur(genre, infos);
        }
    }
    TInfosGenreFichierExterne *InfosGenre(uint32_t AGenre) override {
        // The cast is unchecked; it holds because the constructor puts no other type in the list.
        return static_cast<TInfosGenreFichierExterne *>(FInfos->GetValeur(AGenre));
    }
    TAssociationCardinalObjet *ListeInfosGenres() override { return FInfos.get(); }
    // Nothing left to do: the constructor has already filled the list.
    void Initialiser(const TPtr<IInterface> &) override {}
    QString RepertoireTransactions() override { return QStringLiteral("_SysTransaction"); }

private:
    TPtr<TAssociationCardinalObjet> FInfos;
};

class TInstanciateurLettresEssai : public TObjetInterfacable,
                                   public IInstanciateurConfigurationFichierExterne {
    TAV_INTERFACES(TInstanciateurLettresEssai, TObjetInterfacable,
                   IInstanciateurConfigurationFichierExterne)
public:
    explicit TInstanciateurLettresEssai(const QString &ARacine)
        : TObjetInterfacable(true), FRacine(ARacine) {}
    // Each call builds a new configuration, with its own list, from the same root.
    TPtr<IConfigurationFichierExterne> CreerConfiguration() override {
        return TPtr<IConfigurationFichierExterne>(Creer<TConfigurationLettresEssai>(FRacine).get());
    }

private:
    QString FRacine;
};
