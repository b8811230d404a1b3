#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

// A converter run once the whole base has been read: it adds its errors to the result.
struct IConvertisseurPostLecture : IInterface {
    TAV_GUID("{84787273-87E8-4A36-87BE-0ACC154D05B9}")
    virtual void TraiterPostLecture(TPtr<IErreur> &AErreurs) = 0;

protected:
    ~IConvertisseurPostLecture() = default;
};

// A converter run right after one table was read.
struct IConvertisseurPostTable : IInterface {
    TAV_GUID("{F06DE013-0810-4CC0-930C-1E31100F12DC}")
    virtual void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) = 0;

protected:
    ~IConvertisseurPostTable() = default;
};

// The converters of a base being read in an older version: by name (the stored forms
// fetch them while converting), by table class (after that table), and the post-read
// ones in the order their names were added. Also value translations by name.
class TDictionnaireConvertisseurs : public TObjetInterfacable {
    TAV_CLASSE(TDictionnaireConvertisseurs, TObjetInterfacable)
public:
    TDictionnaireConvertisseurs() : TObjetInterfacable(true) {}
    void Destroy() override;

    // Nothing when the name is there already.
    void AjouterConvertisseur(const QString &ANom, const TPtr<IInterface> &AConvertisseur);
    TPtr<IInterface> Get(const QString &ANom) const { return FConvertisseurs.value(ANom); }
    bool ContainsKey(const QString &ANom) const { return FConvertisseurs.contains(ANom); }
    void Supprimer(const QString &ANom);
    const QStringList &NomsPostLecture() const { return FPostLecture; }

    void AjouterConvertisseurPostTable(TClass AClasseTable,
                                       const TPtr<IConvertisseurPostTable> &AConvertisseur);
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable);

    // Each post-read converter in listing order; an exception becomes an error carrying
    // its message. Every result goes under one heading.
    void TraiterPostLecture(TPtr<IErreur> &AErreurs);

    void AjouterTranslateurCardinal(const QString &ANom);
    void AjouterTranslation(const QString &ANom, uint32_t ADe, uint32_t AVers);
    // The translation of AValeur, or AValeur itself when none is given.
    uint32_t Translater(const QString &ANom, uint32_t AValeur) const;

private:
    QHash<QString, TPtr<IInterface>> FConvertisseurs;
    QStringList FPostLecture;
    QList<QPair<TClass, TPtr<IConvertisseurPostTable>>> FPostTable;
    QHash<QString, QHash<uint32_t, uint32_t>> FTranslations;
};
