/*
 * Converts exam marks between stored records and articles, each tied to a pupil, a MetaMatiere and
 * optionally a marking period. Both reading methods start with LireReferences and differ only in
 * how they obtain the mark. Writing goes through the same three tables in the other direction, for
 * the current layout alone. Instancier picks the layout from the base's version.
 */
#include "stored/notation/NetNoteExamen.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet>
void LireReferences(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                    TypeNoteExamen &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    // Keeps the table and the error list in one place, so that each call states just the target,
    // the ident and whether it is required. The parameter is the common base type, as the three
    // tables differ in class.
    const auto lire = [&](TXiClientServeur_ *ACible, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ACible, AIdent, AObligatoire, &ATable, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve = lire(b ? b->XiEleve : nullptr, ANet.IdentEleve, true);
    AArticle.NumeroMetaMatiere = lire(b ? b->XiMetaMatiere : nullptr, ANet.IdentMetaMatiere, true);
    // The one optional reference: a mark without a period is accepted, whereas the pupil and the
    // MetaMatiere are required.
    AArticle.NumeroPeriodeNotation =
        lire(b ? b->XiPeriodeNotation : nullptr, ANet.IdentPeriodeNotation, false);
}

} // namespace

void TNetNoteExamen::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteExamen &ANet,
                                        TypeNoteExamen &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.Note = ANet.Note;
}

void TNetNoteExamen::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNoteExamen &AArticle,
                                      TypeNetNoteExamen &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    // Counterpart of lire for the other direction; its required flags have to match those used on
    // reading, or a mark that was written could be refused when read back.
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ACible, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve = ecrire(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true);
    ANet.IdentMetaMatiere =
        ecrire(b ? b->XiMetaMatiere : nullptr, AArticle.NumeroMetaMatiere, true);
    // Stays optional here too, so a mark read without a period can be written again.
    ANet.IdentPeriodeNotation =
        ecrire(b ? b->XiPeriodeNotation : nullptr, AArticle.NumeroPeriodeNotation, false);
    ANet.Note = AArticle.Note;
}

void TNetNoteExamenAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetNoteExamenAvant26_0_0 &ANet,
                                                   TypeNoteExamen &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    // The older mark is in another form and is converted; the references need no such care, their
    // fields being named alike in both records.
    AArticle.Note = NoteDeNoteV1(ANet.Note);
}

TNetXi *TInstanciateurNoteExamen::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // One limit is enough, as the layouts differ in the mark alone: a base at 25 gets the older
    // class, one at 26 or 2017 the current one. The table itself starts at version 21, so the
    // older class serves from 21 to below 26.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetNoteExamenAvant26_0_0>()}},
                                            ClasseNetXi<TNetNoteExamen>()),
                               TXiNoteExamen::ClassType(), QStringLiteral("NOTEEXAMEN"),
                               TypeVersion{21, 0, 0, 0}, ATaille, AOption, false);
}
