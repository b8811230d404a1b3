/*
 * Moves one stored record at a time between a formatter and a single buffer that serves for every
 * article. A plain table goes straight through the record serialiser. An encrypted one is first
 * serialised into a private memory stream, then ciphered and written as one byte block; reading
 * takes the reverse path. Since the buffer and the stream are reused, the content of Tampon lasts
 * only until the next record is read or converted.
 */
#include "data/net/NetTable.h"

#include "data/tables/coeur/Article.h"

#include "core/crypto/ChiffreurAES128.h"
#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetTable, RS_Dechiffrement, "%s - Article chiffré illisible : %s")
TAV_RESSOURCE(NetTable, RS_TailleBloc, "taille de bloc %d")
TAV_RESSOURCE(NetTable, RS_VecteurGuid, "Le vecteur de chiffrement n'est pas un GUID correct")

TCustomNetTable::TCustomNetTable(const TDescriptionEnregistrement *ANet, bool AChiffre,
                                 const QString &ACle, const QString &AVecteur)
    : FDescriptionNet(ANet), FSerialisateur(std::make_unique<TSerialisateurArticle>(ANet->Info)),
      FChiffre(AChiffre) {
    FTampon = ANet->Allouer();
    if (AChiffre) {
        FFlux = std::make_unique<TMemoryStream>();
        FFormateur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, FFlux.get(), false);
        FChiffreur = TPtr<IChiffreur>(Creer<TChiffreurAES128>(ACle, ModeChiffrementCBC).get());
        TGUID v;
        // The vector itself never goes into a message, which may reach a journal.
        if (!TGUID::DepuisTexte(AVecteur, v))
            throw EExceptionChiffrement(ChargerChaineRessourceTraduite(NetTable_RS_VecteurGuid));
        FVecteur = QByteArray(reinterpret_cast<const char *>(&v), 16);
    }
}

TCustomNetTable::~TCustomNetTable() { FDescriptionNet->Liberer(FTampon); }

void TCustomNetTable::Destroy() {
    FChiffreur = TPtr<IChiffreur>();
    TCustomNetDonnee::Destroy();
}

void TCustomNetTable::EcrireArticleNet(IFormatter *AFormateur) {
    if (!FChiffre) {
        FSerialisateur->Ecrire(AFormateur, FTampon);
        return;
    }
    // The stream is shared by all records; without this, the bytes of the previous one would be
    // ciphered again with the new.
    FFlux->Clear();
    FSerialisateur->Ecrire(FFormateur.get(), FTampon);
    FChiffreur->SetVecteurInitialisation(FVecteur);
    AFormateur->WriteBytes(FChiffreur->Chiffrer(FFlux->Octets(), true));
}

void TCustomNetTable::LireArticleNet(IFormatter *AFormateur) {
    if (!FChiffre) {
        FSerialisateur->Lire(AFormateur, FTampon);
        return;
    }
    // The block's length is bounded by the formatter against the bytes left.
    const QByteArray bloc = AFormateur->ReadBytes();
    // Throws each time it is called, so the code after a call to it is not reached.
    const auto refuser = [&](const QString &ARaison) {
        throw ExceptionDeErreur<EExceptionLectureFichier>(
            Format(ChargerChaineRessourceTraduite(NetTable_RS_Dechiffrement), Nom(), ARaison));
    };
    // PKCS#7 padding adds 1 to 16 bytes: a 30-byte record makes a 32-byte block and a 32-byte
    // record a 48-byte one. An empty block or a broken multiple therefore cannot come from the
    // writer.
    if (bloc.isEmpty() || bloc.size() % 16 != 0)
        refuser(
            Format(ChargerChaineRessourceTraduite(NetTable_RS_TailleBloc), int32_t(bloc.size())));
    try {
        FChiffreur->SetVecteurInitialisation(FVecteur);
        // Deciphered straight into the record stream, whose buffer keeps its capacity from
        // one row to the next.
        FFlux->Clear();
        FFlux->SetSize(bloc.size() + 16);
        const int32_t clair = FChiffreur->DechiffrerVers(
            bloc.constData(), int32_t(bloc.size()), FFlux->EcrireEnPlace(bloc.size() + 16), true);
        // Cut to the deciphered length, so that the serialiser meets the end of the stream and not
        // the spare room reserved above.
        FFlux->SetSize(clair);
        FFlux->SetPosition(0);
        FDescriptionNet->Vider(FTampon);
        FSerialisateur->Lire(FFormateur.get(), FTampon);
    } catch (const EExceptionLectureFichier &) {
        throw;
    } catch (const Exception &e) {
        // Other failures, in deciphering or in reading the record, become the same exception type
        // with the table's name, so a caller has one kind to handle.
        refuser(e.Message());
    }
}
