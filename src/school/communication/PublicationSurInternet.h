/*
 * Declares the record of a web publication setting, the enumeration of its value kinds and the
 * table class that holds the settings as a tree. A node names its parent through IdentPere, a
 * reference into the same table. The value, the rank and the published flag each come in three
 * fields: the current one, the default and a modified flag. Two macros repeat the enumerators and
 * the fields for the type information, so a change to either type has to be made in its macro too.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// The kind of value of a web publication setting. Ordinals are the stored values; the
// unused ones keep their places.
enum TypeHttpVariable : uint8_t {
    TypeHttpCategorie,
    TypeHttpCardinal,
    TypeHttpBoolean,
    TypeHttpString,
    TypeHttpColor,
    // Keeps ordinal 5. Without it the later kinds would move down by one, and a stored 7, which is
    // TypeHttpDateTime, would be read as TypeHttpDomaine.
    TypeHttpAlignment_Inutilise,
    TypeHttpFontStyles_Inutilise,
    TypeHttpDateTime,
    TypeHttpDomaine,
    TypeHttpTraduction,
    TypeHttpNote,
    TypeHttpEnsembleCardinal,
    _TypeHttpLongNote_Inutilise,
    TypeHttpDouble,
    TypeHttpArrondi,
    TypeHttpEnsemble,
    TypeHttpIP,
    TypeHttpUrl,
    TypeHttpSetOf_MrFiche,
    _TypeHttpDoubleNote_Inutilise,
    TypeHttpInteger,
    TypeHttpHtml,
    TypeHttpJSON,
    TypeHttpChaineBrute,
    TypeHttpElement,
    TypeHttpFichierBase64,
    // Ordinal 26, the last. A new kind goes after it, so that no stored ordinal changes meaning.
    TypeHttpEnsembleNombre
};
// The names stand in the order of the enumerators, 27 of each with the unused ones included.
TAV_INFO_TYPE_ENUMERATION(TypeHttpVariable, u"TypeHttpCategorie", u"TypeHttpCardinal",
                          u"TypeHttpBoolean", u"TypeHttpString", u"TypeHttpColor",
                          u"TypeHttpAlignment_Inutilise", u"TypeHttpFontStyles_Inutilise",
                          u"TypeHttpDateTime", u"TypeHttpDomaine", u"TypeHttpTraduction",
                          u"TypeHttpNote", u"TypeHttpEnsembleCardinal",
                          u"_TypeHttpLongNote_Inutilise", u"TypeHttpDouble", u"TypeHttpArrondi",
                          u"TypeHttpEnsemble", u"TypeHttpIP", u"TypeHttpUrl",
                          u"TypeHttpSetOf_MrFiche", u"_TypeHttpDoubleNote_Inutilise",
                          u"TypeHttpInteger", u"TypeHttpHtml", u"TypeHttpJSON",
                          u"TypeHttpChaineBrute", u"TypeHttpElement", u"TypeHttpFichierBase64",
                          u"TypeHttpEnsembleNombre")

// One node of the tree of web publication settings.
struct TypePublicationSurInternet {
    uint32_t Ident;
    uint32_t IdentPere; // the parent's Ident; 0 at the root
    QString Nom;
    // Part of the unique index with IdentPere and Nom: two settings of one name under one parent
    // must differ here.
    uint32_t Indice; // among the settings of the same name
    TypeHttpVariable TypeVariable;
    QString Valeur;
    QString ValeurParDefaut;
    bool ValeurModifie;
    // May repeat among settings of one name; FIndexPereNomRang then separates them by Indice.
    uint32_t Rang;
    uint32_t RangParDefaut;
    bool RangModifie;
    bool Publie;
    bool PublieParDefaut;
    bool PublieModifie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePublicationSurInternet, TAV_CHAMP(Ident), TAV_CHAMP(IdentPere),
                             TAV_CHAMP(Nom), TAV_CHAMP(Indice), TAV_CHAMP(TypeVariable),
                             TAV_CHAMP(Valeur), TAV_CHAMP(ValeurParDefaut),
                             TAV_CHAMP(ValeurModifie), TAV_CHAMP(Rang), TAV_CHAMP(RangParDefaut),
                             TAV_CHAMP(RangModifie), TAV_CHAMP(Publie), TAV_CHAMP(PublieParDefaut),
                             TAV_CHAMP(PublieModifie))

class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet> {
    TAV_CLASSE_XI(TXiPublicationSurInternet_Base, TXiClientServeur_)
public:
    TXiPublicationSurInternet_Base();
    void DeclarerReferencements() override;

protected:
    using TIndex = TIndexComparaison<TypePublicationSurInternet>;
    TIndex *FIndexPereNomIndice; // unique
    TIndex *FIndexPereNomRang;
    TIndex *FIndexPere;
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
    TAV_CLASSE_XI(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
public:
    using TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base;
};
