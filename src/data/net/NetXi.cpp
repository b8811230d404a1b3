/*
 * Carries one table between its live rows and its stored form. The stored form is the last
 * identifier and the article count, then for each article a four-byte marker and, if it was
 * written, its record. Reading converts each record into a working article, creates the row, then
 * runs the follow-up actions; writing converts the row into the record buffer before sending it
 * out. Errors of single articles are gathered while the loop goes on. The record buffer and the
 * working article are shared by table reads, table writes and single commands, so these must not
 * overlap.
 */
#include "data/net/NetXi.h"

#include "data/net/ActionPostLecture.h"
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetException.h"

#include "data/base/BaseXi.h"
#include "data/tables/coeur/Article.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cstring>

TAV_RESSOURCE(NetXi, RS_ErreurChargement, "LireDonnee %s : Erreur chargement")
TAV_RESSOURCE(NetXi, RS_ArticleNonEcrit, "%s - Article non écrit")
TAV_RESSOURCE(NetXi, RS_CanaryNonVerifie, "%s - Canary article non vérifié (décalage ?)")
TAV_RESSOURCE(NetXi, RS_ErreurConvertion, "LireArticle %s : Erreur de convertion")
TAV_RESSOURCE(NetXi, RS_IdentZero, "LireArticle %s : Ident = 0")
TAV_RESSOURCE(NetXi, RS_ErreurCreation, "LireArticle %s : Erreur de création - %s")
TAV_RESSOURCE(NetXi, RS_PostTable, "Erreur convertisseurs PostTable %s")
TAV_RESSOURCE(NetXi, RS_ErreurEcriture, "Erreur écriture données de la table %s")
TAV_RESSOURCE(NetXi, RS_NombreEcrits, "Erreur nombre articles écrits")
TAV_RESSOURCE(NetXi, RS_ArticleInexistantEcriture, "Demande écriture article inexistant")
TAV_RESSOURCE(NetXi, RS_Exception, "Exception = ")
TAV_RESSOURCE(NetXi, RS_ArticleInexistant, "Article inexistant %s (%s)")
TAV_RESSOURCE(NetXi, RS_TableObsolete, "Table obsolète et supprimée")

namespace {
// Both markers have the same length, so four bytes are enough to tell the cases apart. The arrays
// also hold a terminating zero, which is neither written nor compared.
constexpr char KArticle[] = "ArTi";
constexpr char KNonEcrit[] = "AnEc";

QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// An exception's error: its own when it carries one, else its message.
TPtr<IErreur> ErreurDe(const EResultat &AException) {
    TPtr<IErreur> e = Interroger<IErreur>(AException.Resultat().get());
    return e ? e : NouvelleErreur(AException.Message());
}

void Ajouter(TPtr<IErreur> &AParent, const TPtr<IErreur> &AErreur) {
    if (!AErreur) return;
    // The first error becomes the parent itself and later ones become its children, so no heading
    // is made here.
    if (!AParent)
        AParent = AErreur;
    else
        AParent->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
}
} // namespace

// FTable stays null when there is no base or no table class, and the methods below test for it so
// that such a table can still be read past. The articles per block come from an integer division:
// an estimated size of 100 gives 163, a size of 20000 gives 0 and is raised to 1, and a size of 0
// takes 16384 without dividing.
TNetXi::TNetXi(const TParametresNetXi &AParametres, const TDescriptionEnregistrement *ANet,
               const TDescriptionEnregistrement *AArticle)
    : TCustomNetTable(ANet, AParametres.Chiffre, AParametres.Base->CleChiffrement(),
                      AParametres.Base->VecteurChiffrement()),
      FTag(AParametres.Tag), FNetBase(AParametres.Base), FBaseXi(AParametres.Base->BaseXi()),
      FTable(FBaseXi && AParametres.ClasseXi ? FBaseXi->TableDeClasse(AParametres.ClasseXi)
                                             : nullptr),
      FVersionMin(AParametres.VersionMin), FDescriptionArticle(AArticle),
      FArticlesParBloc(std::max<uint32_t>(
          1, AParametres.TailleEstimee ? 16384 / AParametres.TailleEstimee : 16384)),
      FOption(AParametres.Option) {
    FArticle = AArticle->Allouer();
    if (FTable && !FNetBase->AEtat(EtatNetBaseCopieStockage)) FTable->SetPersistance(this);
}

TNetXi::~TNetXi() { FDescriptionArticle->Liberer(FArticle); }

void TNetXi::Destroy() {
    // The link is cut only if it still points here: it is not set in the storage-copy state, and
    // another object may have taken it since.
    if (FTable && FTable->Persistance() == this) FTable->SetPersistance(nullptr);
    FActions.clear();
    TCustomNetTable::Destroy();
}

void TNetXi::AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction) {
    FActions.push_back(std::move(AAction));
}

QString TNetXi::NomClasseTable() const {
    return FTable ? FTable->NomClasse() : Texte(NetXi_RS_TableObsolete);
}

QString TNetXi::MessageArticleInexistant() const {
    return Format(Texte(NetXi_RS_ArticleInexistant), FTag, ClassName());
}

// --- reading ---

void TNetXi::LireEntete(IFormatter *AFormateur) {
    // Both values are read even without a table, because the stream has to move past them to reach
    // the articles.
    const uint32_t dernier = AFormateur->ReadCardinal();
    FNombreArticles = AFormateur->ReadCardinal();
    if (FTable) FTable->AjusterDernierIdent(dernier);
}

TPtr<IErreur> TNetXi::LireDonnee(IFormatter *AFormateur) {
    FVerification = false;
    // Each article takes at least its marker.
    VerifierNombreLu(AFormateur, int64_t(FNombreArticles), 4);
    const QString titre = Format(Texte(NetXi_RS_ErreurChargement), FTag);
    // Formatted once per table: most articles have no error to file under it.
    FTitreConvertion = Format(Texte(NetXi_RS_ErreurConvertion), FTag);
    TPtr<IErreur> erreurs;
    // The non-unique indexes take the rows once the table is read, not one by one.
    const TLectureGroupee groupee(FTable);
    for (uint32_t i = 0; i < FNombreArticles; ++i) {
        // Ranks start at 1, so the last article's rank equals the count given to the observer.
        FRangLecture = int32_t(i + 1);
        const TPtr<IErreur> e = LireArticle(AFormateur);
        // Beyond KMaxErreursArticles further errors are dropped, which bounds the report for a
        // badly damaged table. The articles themselves are still read, since the stream must end
        // up behind the table.
        if (e && (!erreurs || erreurs->NombreResultatsFils() < KMaxErreursArticles))
            AjouterErreurFille(e, erreurs, titre);
    }
    return erreurs;
}

TPtr<IErreur> TNetXi::LireArticle(IFormatter *AFormateur) {
    const int64_t avant = FObservateur ? AFormateur->GetStream()->GetPosition() : 0;
    char marqueur[4];
    AFormateur->ReadBuffer(marqueur, 4);
    // Nothing follows this marker, so returning here leaves the stream on the next article. The
    // observer gets a span of just those 4 bytes and identifier 0.
    if (std::memcmp(marqueur, KNonEcrit, 4) == 0) {
        if (FObservateur)
            FObservateur->ArticleNet(*this, avant, avant + 4, 0, FRangLecture, FNombreArticles,
                                     false);
        return NouvelleErreur(Format(Texte(NetXi_RS_ArticleNonEcrit), FTag));
    }
    // This throws instead of returning an error because, with an unknown marker, there is no way
    // to tell where the next article begins.
    if (std::memcmp(marqueur, KArticle, 4) != 0)
        throw ExceptionDeErreur<EExceptionLectureFichier>(
            Format(Texte(NetXi_RS_CanaryNonVerifie), FTag));
    // The whole record is consumed before any conversion. A failure further down then costs this
    // article only, as the stream already stands at the next marker.
    LireArticleNet(AFormateur);
    if (FTable)
        FTable->InitialiserArticleLu(FArticle);
    else
        FDescriptionArticle->Vider(FArticle);

    const QString &titre = FTitreConvertion;
    TPtr<IErreur> resultat;
    try {
        for (const auto &a : FActions) a->Init();
        TPtr<IErreur> conversion;
        ConvertirTamponDepuisNet(conversion, FArticle, 0);
        // A conversion may give up an article without this being an error: the row is not created,
        // nothing is reported, and the observer is not told.
        if (conversion && Supports<IAbandonLectureArticle>(conversion.get())) return {};
        AjouterErreurSousTitre(resultat, titre, conversion);
        // Without a table the record has been read and converted, for its errors only; there is
        // nowhere to create a row.
        if (!FTable) return resultat;
        const uint32_t ident = FTable->IdentDe(FArticle);
        if (FObservateur)
            FObservateur->ArticleNet(*this, avant, AFormateur->GetStream()->GetPosition(), ident,
                                     FRangLecture, FNombreArticles, false);
        if (FTable->AIdents() && ident == 0) {
            Ajouter(resultat, NouvelleErreur(Format(Texte(NetXi_RS_IdentZero), FTag)));
            return resultat;
        }
        // Done before the creation, so the identifier is taken into account even when the row is
        // then refused.
        FTable->AjusterDernierIdent(ident);
        // Number 0 means the table refused the row. If the base allows repairs and the duplicate
        // is resolved, the creation is tried once more, and only once.
        uint32_t n = FTable->CreerArticle(FArticle);
        if (n == 0 && FNetBase->ReparationAutorisee() &&
            FTable->ResoudreDoublon(FArticle, IndexRefusant(FArticle)))
            n = FTable->CreerArticle(FArticle);
        if (n == 0) {
            // Searched afresh, since after a repair a different index may be the one refusing.
            // When none is found, the message names the table class instead.
            const TIndexComparaison_ *index = IndexRefusant(FArticle);
            Ajouter(resultat, NouvelleErreur(Format(Texte(NetXi_RS_ErreurCreation), FTag,
                                                    index ? index->Comparateur().ToString()
                                                          : FTable->NomClasse())));
            return resultat;
        }
        // This and the actions below need the number and the content of the row as stored, so they
        // run only once the creation has succeeded.
        AjouterErreurSousTitre(resultat, titre,
                               ApresLectureArticle(Tampon(), n, FTable->Contenu(n)));
        for (const auto &a : FActions) {
            TPtr<IErreur> e;
            a->DoExecuter(e, n);
            AjouterErreurSousTitre(resultat, titre, e);
        }
    } catch (const EExceptionDeserialisationArticle &e) {
        // Only this exception is turned into an article error. Others, such as a record that does
        // not decipher, leave the method and end the reading of the table.
        AjouterErreurSousTitre(resultat, titre, ErreurDe(e));
    }
    return resultat;
}

TIndexComparaison_ *TNetXi::IndexRefusant(const void *AArticle) const {
    if (!FTable) return nullptr;
    // Returns the first index that is unique, treats this article as unique, and already holds a
    // row with its key. The mode is tested per article because an index can be unique in general
    // and still not apply that to a given row.
    for (TIndexComparaison_ *index : FTable->IndexTries())
        if (index->EstUnique() && index->ModeDe(AArticle) == TypeModeIndexation::modeUnique &&
            index->NumeroDeCle(AArticle) != 0)
            return index;
    return nullptr;
}

TPtr<IErreur> TNetXi::ApresLectureArticle(const void *, uint32_t, const void *) { return {}; }

TPtr<IErreur> TNetXi::TraiterConvertisseursPostTable() {
    if (!FTable) return {};
    // The initial articles are handled before the post-table converters, so those converters run
    // on a table that already went through this step.
    if (FBaseXi)
        FBaseXi->TraiterArticlesInitiaux(FTable->ClasseTable(),
                                         FNetBase->VerificationSeuleArticlesInitiaux());
    TPtr<IErreur> erreurs;
    if (FConvertisseurs) {
        TPtr<IErreur> e;
        FConvertisseurs->TraiterPostTable(e, FTable->ClasseTable());
        AjouterErreurFille(e, erreurs, Format(Texte(NetXi_RS_PostTable), FTag));
    }
    return erreurs;
}

TPtr<IErreur> TNetXi::LireTable(IFormatter *AFormateur) {
    // Does in one call what DeserialiserEntete and DeserialiserContenu do in two, with the
    // preparation before and the post-table treatment after.
    TPtr<IErreur> erreurs = AvantLectureTable();
    LireEntete(AFormateur);
    Ajouter(erreurs, LireDonnee(AFormateur));
    Ajouter(erreurs, TraiterConvertisseursPostTable());
    return erreurs;
}

TPtr<IErreur> TNetXi::DeserialiserEntete(IFormatter *AFormateur) {
    LireEntete(AFormateur);
    return {};
}

TPtr<IErreur> TNetXi::DeserialiserContenu(IFormatter *AFormateur) { return LireDonnee(AFormateur); }

// --- writing ---

void TNetXi::EcrireEntete(IFormatter *AFormateur) {
    FNumerosAEcrire.clear();
    if (FTable) {
        if (EcriturePartielle()) {
            // Identifiers that no longer lead to a row are left out before counting. If 5, 8 and 9
            // are asked for and 8 has been deleted, the header announces 2 articles and 2 follow.
            for (uint32_t ident : IdentsAEcrire())
                if (const uint32_t n = FTable->NumeroDeIdent(ident)) FNumerosAEcrire.append(n);
        } else {
            FNumerosAEcrire = FTable->TousLesNumeros();
        }
    }
    FNombreArticles = uint32_t(FNumerosAEcrire.size());
    AFormateur->WriteCardinal(FTable ? FTable->DernierIdent() : 0);
    AFormateur->WriteCardinal(FNombreArticles);
}

void TNetXi::EcrireMarqueur(IFormatter *AFormateur, const char *AMarqueur) {
    AFormateur->WriteBuffer(AMarqueur, 4);
}

TPtr<IErreur> TNetXi::EcrireArticle(IFormatter *AFormateur, uint32_t ANumero) {
    const void *article = FTable ? FTable->Contenu(ANumero) : nullptr;
    if (!article) {
        // A marker is written even for a missing row, so the number of markers still matches the
        // count in the header and the reader stays aligned.
        EcrireMarqueur(AFormateur, KNonEcrit);
        if (ITraceurArticleNonEcrit *t = FNetBase->TraceurArticleNonEcrit())
            t->ArticleNonEcrit(*this, ANumero);
        return NouvelleErreur(Texte(NetXi_RS_ArticleInexistantEcriture));
    }
    const int64_t avant = FObservateur ? AFormateur->GetStream()->GetPosition() : 0;
    TPtr<IErreur> erreurs;
    try {
        // The conversion only fills the record buffer; nothing has reached the stream yet. That is
        // why each handler below can still write the not-written marker as the article's sole
        // content.
        ConvertirTamponVersNet(erreurs, article, 1, ANumero);
    } catch (const EExceptionSerialisationArticle &e) {
        EcrireMarqueur(AFormateur, KNonEcrit);
        return ErreurDe(e);
    } catch (const Exception &e) {
        EcrireMarqueur(AFormateur, KNonEcrit);
        return NouvelleErreur(Texte(NetXi_RS_Exception) + e.Message());
    } catch (const std::exception &e) {
        // Exceptions judged grave are passed on and no marker is written, as the write as a whole
        // is being given up.
        if (EstExceptionGrave(e)) throw;
        EcrireMarqueur(AFormateur, KNonEcrit);
        return NouvelleErreur(Texte(NetXi_RS_Exception) + QString::fromUtf8(e.what()));
    }
    EcrireMarqueur(AFormateur, KArticle);
    EcrireArticleNet(AFormateur);
    if (FObservateur)
        FObservateur->ArticleNet(*this, avant, AFormateur->GetStream()->GetPosition(),
                                 FTable->IdentDeNumero(ANumero), FTable->RangDeNumero(ANumero),
                                 FNombreArticles, true);
    // The row is written, 0 in each reference that failed to translate: a reduced value, not
    // a missing part.
    return ErreurNonFataleDe(erreurs);
}

TPtr<IErreur> TNetXi::EcrireDonnee(IFormatter *AFormateur) {
    FVerification = true;
    const QString titre = Format(Texte(NetXi_RS_ErreurEcriture), FTag);
    TPtr<IErreur> erreurs;
    // A full write asks the table for its rows again, while a partial one reuses the list made by
    // EcrireEntete, which must therefore have run first.
    const TCardinalDynArray numeros =
        EcriturePartielle() || !FTable ? FNumerosAEcrire : FTable->TousLesNumeros();
    for (uint32_t n : numeros) AjouterErreurFille(EcrireArticle(AFormateur, n), erreurs, titre);
    // If the header announced 10 articles and 11 were written, a reader would stop after 10 and
    // take the next marker for whatever follows the table. The image is refused, with the article
    // errors as children.
    if (!EcriturePartielle() && uint32_t(numeros.size()) != FNombreArticles)
        throw EExceptionEcritureFichier(erreurs, Texte(NetXi_RS_NombreEcrits));
    return erreurs;
}

TPtr<IErreur> TNetXi::EcrireTable(IFormatter *AFormateur) {
    EcrireEntete(AFormateur);
    return EcrireDonnee(AFormateur);
}

TPtr<IErreur> TNetXi::SerialiserEntete(IFormatter *AFormateur) {
    EcrireEntete(AFormateur);
    return {};
}

TPtr<IErreur> TNetXi::SerialiserContenu(IFormatter *AFormateur) { return EcrireDonnee(AFormateur); }

void TNetXi::ApresCreationXi(uint32_t ANumero) {
    ApresCreationArticle(ANumero);
    // Recorded after the hook, so whatever the hook does to the row comes before the recording.
    FNetBase->EnregistrerModificationArticle(*this, GenreCommandeCreation, ANumero);
}

void TNetXi::ApresModificationXi(uint32_t ANumero) {
    ApresModificationArticle(ANumero);
    FNetBase->EnregistrerModificationArticle(*this, GenreCommandeModification, ANumero);
}

void TNetXi::AvantSuppressionXi(const TCardinalDynArray &ANumeros) {
    // Runs before the deletion, while a number still leads to its row; numbers without a row are
    // skipped.
    for (uint32_t n : ANumeros)
        if (FTable && FTable->Existe(n))
            FNetBase->EnregistrerModificationArticle(*this, GenreCommandeSuppression, n);
}

QByteArray TNetXi::EnregistrementNet(uint32_t ANumero) {
    TPtr<IErreur> erreurs;
    // The number must be that of an existing row. The conversion overwrites the shared record
    // buffer.
    ConvertirTamponVersNet(erreurs, FTable->Contenu(ANumero), 0, ANumero);
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    EcrireArticleNet(f.get());
    // The bytes are the record alone, without a marker, and ciphered when the table is encrypted.
    // AppliquerCommande expects this same form.
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

TPtr<IErreur> TNetXi::AppliquerCommande(uint8_t AGenre, uint32_t AIdent,
                                        const QByteArray &AEnregistrement, bool AVerification) {
    if (!FTable) return {};
    const bool verification = FVerification;
    FVerification = AVerification;
    // Puts the previous value of FVerification back on every way out, including an exception
    // thrown by the reading or a conversion.
    struct TFin {
        bool &V;
        bool Ancienne;
        ~TFin() { V = Ancienne; }
    } fin{FVerification, verification};
    // A deletion uses only the identifier and ignores the record. A row that is already gone is
    // not an error, so the same deletion can be applied twice.
    if (AGenre == GenreCommandeSuppression) {
        if (const uint32_t n = FTable->NumeroDeIdent(AIdent)) FTable->Supprimer({n});
        return {};
    }
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AEnregistrement);
    LireArticleNet(f.get());
    FTable->InitialiserArticle(FArticle);
    TPtr<IErreur> resultat;
    TPtr<IErreur> conversion;
    ConvertirTamponDepuisNet(conversion, FArticle, AGenre == GenreCommandeModification ? 1 : 0);
    AjouterErreurSousTitre(resultat, FTitreConvertion, conversion);
    // For a creation or a modification the identifier comes from the record itself; AIdent plays
    // no part.
    const uint32_t ident = FTable->IdentDe(FArticle);
    uint32_t n = 0;
    // Both branches leave the row's number in n. It is 0 when the creation is refused, when the
    // identifier is unknown or when the modification fails, and all three give the same error.
    if (AGenre == GenreCommandeCreation) {
        FTable->AjusterDernierIdent(ident);
        n = FTable->CreerArticle(FArticle);
    } else if ((n = FTable->NumeroDeIdent(ident)) != 0 && !FTable->ModifierArticle(n, FArticle)) {
        n = 0;
    }
    if (n == 0) {
        Ajouter(resultat, NouvelleErreur(MessageArticleInexistant()));
        return resultat;
    }
    AjouterErreurSousTitre(resultat, FTitreConvertion,
                           ApresLectureArticle(Tampon(), n, FTable->Contenu(n)));
    return resultat;
}
