#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QHash>
#include <QString>
#include <cstdint>

// One character with its two written forms.
struct IEntiteSgml : IInterface {
    TAV_GUID("{E3CEE4CC-C81D-4D53-A816-D44C64F591EC}")
    virtual uint32_t GetCodePoint() = 0;
    // One code unit, or a surrogate pair above U+FFFF.
    virtual QString GetCaractere() = 0;
    // "&" name ";" for a named entity, else the numeric form.
    virtual QString GetEntite() = 0;
    // "&#" decimal code point ";".
    virtual QString GetFormeNumerique() = 0;
};

class TEntiteSgml : public TObjetInterfacable, public IEntiteSgml {
    TAV_INTERFACES(TEntiteSgml, TObjetInterfacable, IEntiteSgml)
    TAV_CLASSE(TEntiteSgml, TObjetInterfacable)
public:
    // Without a name, the entity has the numeric form only.
    TEntiteSgml(uint32_t ACodePoint, const QString &ANom);

    uint32_t GetCodePoint() override { return FCodePoint; }
    QString GetCaractere() override { return FCaractere; }
    QString GetEntite() override { return FEntite; }
    QString GetFormeNumerique() override { return FFormeNumerique; }

private:
    uint32_t FCodePoint;
    QString FCaractere;
    QString FEntite;
    QString FFormeNumerique;
};

// The named character entities of SGML: quot, amp, lt, gt.
class TEntitesSgml {
public:
    TEntitesSgml();
    virtual ~TEntitesSgml();

    // The registered entity of the code point, else a new numeric-only one (not registered).
    TPtr<IEntiteSgml> ChercherEntiteParCaractere(uint32_t ACodePoint) const;
    // "#" followed by a decimal number, or a hexadecimal one after "x", "X" or "$", is a
    // numeric reference (up to U+10FFFF); any other name is looked up, letter case counting.
    bool TryChercherEntiteParNom(const QString &ANom, TPtr<IEntiteSgml> &AEntite) const;
    // Raises "L'entité '%s' est inconnue" for a name that is not in the table.
    TPtr<IEntiteSgml> ChercherEntiteParNom(const QString &ANom) const;

protected:
    void Enregistrer(const QString &ANom, uint32_t ACodePoint);

private:
    QHash<uint32_t, TPtr<IEntiteSgml>> FDictParCaractere;
    QHash<QString, TPtr<IEntiteSgml>> FDictParNom;
};

// The XML table: the four SGML entities and apos.
class TEntitesXml : public TEntitesSgml {
public:
    TEntitesXml();
};
