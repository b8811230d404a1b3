/*
 * Converts e-mail signatures between stored rows and records in memory. TNetSignatureEMailCP
 * copies the plain fields, translates the file itself, and leaves the owner and the default
 * signature to four virtual methods. TNetSignatureEMail supplies these: the owner's table follows
 * from the genre, and the default is looked up in the signature table itself. Reading and writing
 * handle the references in the same order, and Instancier creates the table with the school's
 * form.
 */
#include "stored/communication/NetSignatureEMail.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

// AParametres.Base must be set, since it is dereferenced before any test. Its BaseXi() may be nil,
// and FFichiers is then nil too.
TNetSignatureEMailCP::TNetSignatureEMailCP(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres),
      FFichiers(AParametres.Base->BaseXi()
                    ? AParametres.Base->BaseXi()->TableDeClasse<TXiFichierExterne>()
                    : nullptr) {}

namespace {

// The fields both records hold alike; the references are each direction's own.
template <class TDe, class TVers> void CopierSignatureEMail(const TDe &ADe, TVers &AVers) {
    AVers.Ident = ADe.Ident;
    // The genre is copied even when no owner's table matches it, so an unknown genre survives
    // reading and writing while the owner's reference becomes 0.
    AVers.GenreProprietaire_ = ADe.GenreProprietaire_;
    AVers.Libelle = ADe.Libelle;
    AVers.Texte = ADe.Texte;
    AVers.EstDefaut = ADe.EstDefaut;
    AVers.NiveauPartage = ADe.NiveauPartage;
}

} // namespace

// The owner, then the default, then the file: the order their faults are reported in.
void TNetSignatureEMailCP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetSignatureEMailCP &ANet,
                                              TypeSignatureEMailCP &AArticle, uint8_t) {
    CopierSignatureEMail(ANet, AArticle);
    // The genre goes along with the ident because the ident alone does not say which table it
    // belongs to.
    AArticle.NumeroProprietaire_ =
        NumeroProprietaire(ANet.GenreProprietaire_, ANet.IdentNumeroProprietaire, AErreurs);
    AArticle.DefautRef = NumeroDefaut(ANet.IdentDefaut, AErreurs);
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(FFichiers, ANet.IdentFichierExterne, false, this, AErreurs);
}

void TNetSignatureEMailCP::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeSignatureEMailCP &AArticle,
                                            TypeNetSignatureEMailCP &ANet, uint8_t, uint32_t) {
    CopierSignatureEMail(AArticle, ANet);
    // The genre is read from the source record, as on reading, so this call does not depend on the
    // copy above it.
    ANet.IdentNumeroProprietaire =
        IdentProprietaire(AArticle.GenreProprietaire_, AArticle.NumeroProprietaire_, AErreurs);
    ANet.IdentDefaut = IdentDefaut(AArticle.DefautRef, AErreurs);
    ANet.IdentFichierExterne =
        TraduireNumeroEnIdent(FFichiers, AArticle.NumeroFichierExterne, false, this, AErreurs);
}

// Throws instead of returning 0, so a form that lacks the override fails on its first article and
// does not quietly lose the owners. The message joins ClassName() and the method's name to show
// which override is needed.
uint32_t TNetSignatureEMailCP::NumeroProprietaire(int32_t, uint32_t, TPtr<IErreur> &) {
    throw EAbstractError(ClassName() + QStringLiteral(".NumeroProprietaire"));
}
uint32_t TNetSignatureEMailCP::IdentProprietaire(int32_t, uint32_t, TPtr<IErreur> &) {
    throw EAbstractError(ClassName() + QStringLiteral(".IdentProprietaire"));
}
// The conversion calls this for every article, even when the stored default is 0, so a form whose
// signatures have no default needs the override as well.
uint32_t TNetSignatureEMailCP::NumeroDefaut(uint32_t, TPtr<IErreur> &) {
    throw EAbstractError(ClassName() + QStringLiteral(".NumeroDefaut"));
}
uint32_t TNetSignatureEMailCP::IdentDefaut(uint32_t, TPtr<IErreur> &) {
    throw EAbstractError(ClassName() + QStringLiteral(".IdentDefaut"));
}

// The cast gives nil when the base is absent or is not a TBaseViVur. Every genre then finds no
// table, and owners convert to 0.
TNetSignatureEMail::TNetSignatureEMail(const TParametresNetXi &AParametres)
    : TNetSignatureEMailCP(AParametres),
      FBaseViVur(dynamic_cast<TBaseViVur *>(AParametres.Base->BaseXi())) {}

// The table pointers are read from the base at each call and not kept. The whole genre is
// compared, unlike TableIndividuSMS for SMS, which looks at the low byte: 3 gives the teachers'
// table, while 259 gives nil.
const TXiClientServeur_ *TNetSignatureEMail::TableProprietaire(int32_t AGenre) const {
    if (!FBaseViVur) return nullptr;
    switch (AGenre) {
    case GIA_Personnel: return FBaseViVur->XiPersonnel;
    case GIA_Professeur: return FBaseViVur->XiProfesseur;
    case GIA_Utilisateur: return FBaseViVur->XiCopieUtilisateur;
    default: return nullptr;
    }
}

uint32_t TNetSignatureEMail::NumeroProprietaire(int32_t AGenre, uint32_t AIdent,
                                                TPtr<IErreur> &AErreurs) {
    const TXiClientServeur_ *table = TableProprietaire(AGenre);
    // Without a table the owner is 0 and nothing is added to AErreurs. With one, the translation
    // receives AErreurs and can report there.
    return table ? TraduireIdentEnNumero(table, AIdent, false, this, AErreurs) : 0;
}

uint32_t TNetSignatureEMail::IdentProprietaire(int32_t AGenre, uint32_t ANumero,
                                               TPtr<IErreur> &AErreurs) {
    const TXiClientServeur_ *table = TableProprietaire(AGenre);
    // Same rule as on reading: a genre without a table is written with owner ident 0.
    return table ? TraduireNumeroEnIdent(table, ANumero, false, this, AErreurs) : 0;
}

// The default is another signature, so the lookup goes through Table(), the table this object
// itself serves, and needs no genre.
uint32_t TNetSignatureEMail::NumeroDefaut(uint32_t AIdent, TPtr<IErreur> &AErreurs) {
    return TraduireIdentEnNumero(Table(), AIdent, false, this, AErreurs);
}

uint32_t TNetSignatureEMail::IdentDefaut(uint32_t ANumero, TPtr<IErreur> &AErreurs) {
    return TraduireNumeroEnIdent(Table(), ANumero, false, this, AErreurs);
}

TNetXi *TInstanciateurSignatureEMail::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // One form is enough for the stored versions from 27 on, so nothing is chosen by version or
    // product here.
    return ABase.CreerNetTable(ClasseNetXi<TNetSignatureEMail>(), TXiSignatureEMail::ClassType(),
                               QStringLiteral("SIGNATUREEMAIL"), TypeVersion{27, 0, 0, 0}, ATaille,
                               AOption, false);
}
