#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What the anonymiser sees of a table: rows by article number, and their named fields. The
// school layer's adapters implement them, one per table.

// A table of named rows: people, establishments, companies.
struct ITableNominativeAnonymisable : IInterface {
    TAV_GUID("{5B0E7A61-2C94-4F3D-9E18-7A6D42C1B0F5}")
    // The rows to anonymise.
    virtual TCardinalDynArray DonnerArticles() = 0;
    // The rows whose surname is exactly ANom.
    virtual TCardinalDynArray DonnerArticlesDeNom(const QString &ANom) = 0;
    virtual QString GetNom(uint32_t AArticle) = 0;
    virtual void SetNom(uint32_t AArticle, const QString &ANom) = 0;
    virtual QString GetPrenom(uint32_t AArticle) = 0;
    virtual void SetPrenom(uint32_t AArticle, const QString &APrenom) = 0;
    // Run once per row after every name has been replaced (logins, identifiers).
    virtual void Finaliser(uint32_t AArticle) = 0;
};

// The contact-details table.
struct ITableCoordonneesAnonymisable : IInterface {
    TAV_GUID("{C3F28D47-91A0-4B6E-8D25-0E4B7F9A6C13}")
    virtual TCardinalDynArray DonnerArticles() = 0;
    // Empty when the row does not exist.
    virtual QStringList GetAdresses(uint32_t AArticle) = 0;
    virtual void SetAdresses(uint32_t AArticle, const QStringList &AAdresses) = 0;
    virtual QStringList GetTelephones(uint32_t AArticle) = 0;
    virtual void SetTelephones(uint32_t AArticle, const QStringList &ATelephones) = 0;
    virtual QString GetSiteInternet(uint32_t AArticle) = 0;
    virtual void SetSiteInternet(uint32_t AArticle, const QString &ASite) = 0;
};
