#pragma once

#include "core/serialisation/InfoType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// Which descriptions a listing shows: every one (mfRaw), or those a user sees as values
// (mfStd: not below a field that has a text representation, and not a record field
// without one of its own).
enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// One field of a record type, at any depth: its path inside the outermost record
// ("R.F", "A[2]", "A[E].F"), its offset from the start of that record, and the default
// routines of its type.
class TInfoChamp {
public:
    TInfoChamp(const TInfoChamp *AParent, const QString &ANom, int32_t AOffset, int32_t ATaille,
               const TInfoType *AInfo);
    TInfoChamp(const TInfoChamp &) = delete;
    TInfoChamp &operator=(const TInfoChamp &) = delete;

    QString Nom;
    // The enclosing record or array field; empty at the outermost level.
    const TInfoChamp *FParent;
    int32_t FOffset;
    int32_t Taille;
    const TInfoType *Info;
    TypeKind Kind;
    TComparaisonAdresses FComparateur;
    TSerialiseur FSerialiseur;
    TClassStringReprDecl FStringRepr;
    // A static array's element names, in order.
    QStringList FValeursEnum;

    // The field's value in ARecord as text: its text representation, else its ordinary
    // text (arrays as "[a,b]"); never raises (a placeholder instead).
    QString StrContenuChamp(const void *ARecord) const;
    // An enumeration's stored ordinal is one of its values; any other kind is valid.
    bool CheckValue(const void *ARecord) const;
    // Nom + " @" + offset + " : " + the kind's name.
    QString ToString() const;
    // An enclosing field has a text representation.
    bool Parent_Has_Repr() const;
    const void *Adresse(const void *ARecord) const {
        return static_cast<const uint8_t *>(ARecord) + FOffset;
    }
};

// The descriptions of the fields of one record type, built once from its type
// description, in declaration order (a record field, then its own fields; an array of one
// dimension, then each element and its fields).
class TInfosChamps {
public:
    explicit TInfosChamps(const TInfoType *AEnregistrement);
    TInfosChamps(const TInfosChamps &) = delete;
    TInfosChamps &operator=(const TInfosChamps &) = delete;
    ~TInfosChamps();

    // By name, case ignored; empty when there is none.
    TInfoChamp *GetInfoChamp(const QString &ANom) const;
    // Without "[*]": the one description of that name (an empty entry when there is none).
    // With "[*]": one entry per element of the array named before it, "[*]" standing for
    // each element name in turn (empty entries where an element lacks the rest); empty
    // when that array has no description or no element names.
    QList<TInfoChamp *> GetChamps(const QString &AModele) const;
    QStringList GetNomChamps() const;
    const QList<TInfoChamp *> &Champs() const { return FChamps; }

    QStringList NomsChamps(TypeModeFiltreChamps AFiltre) const;
    QStringList StrContenuSimple(const void *ARecord, TypeModeFiltreChamps AFiltre) const;
    // "<>" per description.
    QStringList ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
    // Every description's text, each followed by "; ".
    QString ToString() const;

private:
    void Decrire(const QString &APrefixe, int32_t AOffset, const TInfoChamp *AParent,
                 const TInfoType *AEnregistrement);
    TInfoChamp *Ajouter(const TInfoChamp *AParent, const QString &ANom, int32_t AOffset,
                        const TInfoType *AInfo, int32_t ATaille);
    bool PasseLeFiltre(const TInfoChamp *AChamp, TypeModeFiltreChamps AFiltre) const;

    QHash<QString, TInfoChamp *> FChampsParNom;
    QList<TInfoChamp *> FChamps; // owned
};
