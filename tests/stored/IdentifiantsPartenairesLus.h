#pragma once

// The partner identifiers a reading recorded, read back from the base's source and
// identifier tables in table order; the sources are the partners' (the fixed ones that
// delegate the authentication, in every base, left out).

#include "school/base/BaseViVur.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TIdentifiantsPartenairesLus {
    struct TIdentifiant {
        uint32_t Ressource;
        TypeGenreRessourceSourceIdentifiant Genre;
        QString Source;
        QString Valeur;
    };
    QStringList Sources;
    QList<TIdentifiant> Identifiants;

    explicit TIdentifiantsPartenairesLus(const TBaseViVur &ABase) {
        TXiSourceIdentifiant &sources = *ABase.XiSourceIdentifiant;
        for (const uint32_t n : sources.TousLesNumeros())
            if (sources.GetArticleExistant(n)->Genre != gsiDelegationAuthentification)
                Sources.append(sources.GetArticleExistant(n)->Nom);
        TXiIdSourceIdentifiant &ids = *ABase.XiIdSourceIdentifiant;
        for (const uint32_t n : ids.TousLesNumeros()) {
            const TypeIdSourceIdentifiant *i = ids.GetArticleExistant(n);
            Identifiants.append({i->NumeroRessource, i->GenreRessource,
                                 sources.GetArticleExistant(i->NumeroSourceIdentifiant)->Nom,
                                 i->Identifiant.ValeurEnClair()});
        }
    }
};
