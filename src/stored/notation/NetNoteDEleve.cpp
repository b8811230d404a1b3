/*
 * Converts a pupil's marks between their stored records and the articles in memory. Reading has
 * one path per layout: LireReferences translates the pupil and the test, then the method sets the
 * mark and the copy's URL in the way its layout requires. Writing exists for the current layout
 * alone. Instancier picks the class from the base's version.
 */
#include "stored/notation/NetNoteDEleve.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Eleve.h"
#include "school/notation/Devoir.h"

#include "data/net/NetBase.h"

namespace {

// A template because the three record types are unrelated structs that merely share the field
// names used here; the mark is left to the callers, as its type differs between layouts.
template <class TNet>
void LireReferences(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                    TypeNoteDEleve &AArticle) {
    // The base may be null, in which case the translation is still called, with a null table, and
    // reports through AErreurs like the other lookups.
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, &ATable, AErreurs);
    // XrEverer is the table searched for tests, here and in ConvertirVersNet; both directions have
    // to use the same one for an ident to come back as the same number.
    AArticle.NumeroDevoir =
        TraduireIdentEnNumero(b ? b->XrEverer : nullptr, ANet.IdentDevoir, true, &ATable, AErreurs);
}

} // namespace

void TNetNoteDEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteDEleve &ANet,
                                        TypeNoteDEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.Note = ANet.Note;
    AArticle.UrlCopieEleveKiosque = ANet.UrlCopieEleveKiosque;
}

// Mirrors the reading: each number goes back to an ident through the table that gave it, with the
// same required flag.
void TNetNoteDEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNoteDEleve &AArticle,
                                      TypeNetNoteDEleve &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Note = AArticle.Note;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentDevoir = TraduireNumeroEnIdent(b ? b->XrEverer : nullptr, AArticle.NumeroDevoir, true,
                                             this, AErreurs);
    ANet.UrlCopieEleveKiosque = AArticle.UrlCopieEleveKiosque;
}

void TNetNoteDEleveAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetNoteDEleveAvant2017 &ANet,
                                                 TypeNoteDEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.Note = ANet.Note;
    // The record has no such field, so the text is cleared lest the article keep one it held
    // before.
    AArticle.UrlCopieEleveKiosque.clear();
}

void TNetNoteDEleveAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetNoteDEleveAvant26_0_0 &ANet,
                                                   TypeNoteDEleve &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    // The two-byte form is not a TypeNote, so it has to be converted; a plain copy would not carry
    // the mark over.
    AArticle.Note = NoteDeNoteV1(ANet.Note);
    AArticle.UrlCopieEleveKiosque.clear();
}

TNetXi *TInstanciateurNoteDEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 lies below both limits and needs the packed mark, so 26 is listed before 2017.
    // A base at 26 or 2016 gets the middle layout, and one at 2017 the current one.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetNoteDEleveAvant26_0_0>()},
                                             {{2017}, ClasseNetXi<TNetNoteDEleveAvant2017>()}},
                                            ClasseNetXi<TNetNoteDEleve>()),
                               TXiNoteDEleve::ClassType(), QStringLiteral("NOTEDELEVE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
