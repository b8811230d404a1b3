/*
 * Turns row numbers into identifiers and rows into stored records when a call's parameters are
 * written, and back when they are read. CreerConteneur makes a holder whose FAdresseValeur points
 * at the native value; EcrireValeur and LireValeur move that value between holder and stream.
 * Serialiser and Deserialiser handle the serialiser's own description instead: names that are
 * looked up in the reading context. A serialiser made by the bool constructor has no table until
 * Deserialiser gives it one. The genre variant also needs Coupler, then PreparerEntree before a
 * write, to know which table applies.
 */
#include "services/socle/SerialisateursArticles.h"

#include "services/socle/ContexteService.h"

#include "calc/contrats/ExceptionsServices.h"

#include "data/net/NetBase.h"
#include "data/net/NetXi.h"
#include "data/tables/coeur/Article.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/TracerModule.h"

#include <cstring>

TAV_RESSOURCE(SerialisateursArticles, RS_GenreSansTable,
              "Genre d'article %u invalide : %d genres seulement ont une place")
TAV_RESSOURCE(SerialisateursArticles, RS_SansTableStockee,
              "La table %s n'a pas de forme stockée dans le contexte de l'appel")
TAV_RESSOURCE(SerialisateursArticles, RS_TableStockeeInconnue,
              "Table stockée %s introuvable dans le contexte de l'appel")

namespace {

template <class F> void Element(IFormatter *AFormateur, const QString &ANom, F AEcrire) {
    AFormateur->WriteStartElement(ANom);
    AEcrire();
    AFormateur->WriteEndElement();
}

// The cast is unchecked: AConteneur must come from the CreerConteneur of a cardinal serialiser.
// The reference gives direct access to the holder's value, for reading and for assignment.
uint32_t &Valeur(TConteneurParametre *AConteneur) {
    return static_cast<TConteneurParametreCardinal *>(AConteneur)->FValeur;
}

// An empty name stands for no table in the stream; the genre serialiser turns it back into nil
// when it reads its list.
QString NomTable(const TXiClientServeur_ *ATable) {
    return ATable ? ATable->NomClasse() : QString();
}

// The holder of a row: a record of the table, built and released with its description.
class TConteneurArticle : public TConteneurParametre {
public:
    TConteneurArticle(const QString &ANom, const TDescriptionEnregistrement *ADescription)
        : TConteneurParametre(ANom), FDescription(ADescription) {
        // The description that allocates the record must also release it, so it is kept in
        // FDescription and has to outlive the holder.
        FAdresseValeur = ADescription->Allouer();
    }
    ~TConteneurArticle() override { FDescription->Liberer(FAdresseValeur); }

private:
    const TDescriptionEnregistrement *FDescription;
};

} // namespace

// --- Cardinal ---

TConteneurParametreCardinal::TConteneurParametreCardinal(const QString &ANom, uint32_t AValeur)
    : TConteneurParametre(ANom), FValeur(AValeur) {
    // The address points into the holder itself, so a copied holder would still point at the value
    // of the first one.
    FAdresseValeur = &FValeur;
}

TConteneurParametre *TSerialisateurParametreCardinal::CreerConteneur(const QString &ANom) {
    return new TConteneurParametreCardinal(ANom, 0);
}

void TSerialisateurParametreCardinal::CopierValeur(const void *ASource, void *ADestination, bool) {
    std::memmove(ADestination, ASource, 4);
}

void TSerialisateurParametreCardinal::FinaliserValeur(void *AAdresse, bool) {
    std::memset(AAdresse, 0, 4);
}

// --- Row number ---

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(bool AAutoLiberer)
    : TSerialisateurParametreCardinal(AAutoLiberer) {}

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_ *ATable)
    : TSerialisateurParametreCardinal(true), FTable(ATable) {}

void TSerialisateurNumeroArticle::EcrireValeur(TConteneurParametre *AConteneur,
                                               IFormatter *AFormateur, TClass, bool) {
    const uint32_t numero = Valeur(AConteneur);
    // With a table, number 12 of a row whose identifier is 5007 goes out as 5007; without one, 12
    // goes out unchanged.
    AFormateur->WriteCardinal(FTable ? FTable->IdentDeNumeroObligatoire(numero) : numero);
}

void TSerialisateurNumeroArticle::LireValeur(TConteneurParametre *AConteneur,
                                             IFormatter *AFormateur, TClass, bool) {
    const uint32_t ident = AFormateur->ReadCardinal();
    Valeur(AConteneur) = FTable ? FTable->NumeroDeIdentObligatoire(ident) : ident;
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(NomTable(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter *AFormateur, TClass) {
    FTable = TableDuContexte(AFormateur, AFormateur->ReadString());
}

void TSerialisateurNumeroArticle::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    Element(AFormateur, QStringLiteral("NomTable"),
            [&] { AFormateur->WriteString(NomTable(FTable)); });
}

// --- Row number with its genre ---

TConteneurNumeroEtGenreArticle::TConteneurNumeroEtGenreArticle(const QString &ANom,
                                                               uint32_t AValeur)
    : TConteneurParametreCardinal(ANom, AValeur) {}

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(bool AAutoLiberer)
    : TSerialisateurParametreCardinal(AAutoLiberer) {}

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    const QList<TXiClientServeur_ *> &ATables)
    : TSerialisateurParametreCardinal(true), FTables(ATables) {}

void TSerialisateurNumeroEtGenreArticle::Coupler(
    const TypeListeInfoParametresServiceInvocable &AChemin) {
    FChemin = AChemin;
}

TConteneurParametre *TSerialisateurNumeroEtGenreArticle::CreerConteneur(const QString &ANom) {
    return new TConteneurNumeroEtGenreArticle(ANom, 0);
}

void TSerialisateurNumeroEtGenreArticle::PreparerEntree(TTrameAppel ATrame,
                                                        TConteneurParametre *AConteneur) {
    // Without a coupled path FGenre keeps its initial 0, so the first table serves.
    if (FChemin.Nombre() == 0) return;
    // The path runs from the genre field (first) up to the operation's parameter (last).
    const uint8_t *adresse =
        static_cast<const uint8_t *>(FChemin[FChemin.Nombre() - 1]->AdresseValeur(ATrame));
    // Offsets are added from the outermost record inwards. For a path of genre, record, parameter
    // with offsets 2 and 8 for the first two, the genre is read at the parameter's address plus
    // 10; a path of one entry adds nothing.
    for (int32_t i = FChemin.Nombre() - 2; i >= 0; --i) adresse += FChemin[i]->Offset;
    static_cast<TConteneurNumeroEtGenreArticle *>(AConteneur)->FGenre = *adresse;
}

TXiClientServeur_ *TSerialisateurNumeroEtGenreArticle::TableDeGenre(uint8_t AGenre) const {
    // With three tables, genres 0 to 2 pass and 3 raises. The nil that can be returned is a valid
    // entry, meaning that the number travels as it is.
    if (AGenre >= FTables.size())
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(SerialisateursArticles_RS_GenreSansTable),
                   uint32_t(AGenre), int32_t(FTables.size())));
    return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(TConteneurParametre *AConteneur,
                                                      IFormatter *AFormateur, TClass, bool) {
    const uint8_t genre = static_cast<TConteneurNumeroEtGenreArticle *>(AConteneur)->FGenre;
    // Looked up before the first write, so that a refused genre puts nothing in the stream.
    const TXiClientServeur_ *table = TableDeGenre(genre);
    const uint32_t numero = Valeur(AConteneur);
    AFormateur->WriteByte(genre);
    AFormateur->WriteCardinal(table ? table->IdentDeNumeroObligatoire(numero) : numero);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(TConteneurParametre *AConteneur,
                                                    IFormatter *AFormateur, TClass, bool) {
    // The genre that chooses the table is the one in the stream, not the holder's FGenre; the byte
    // must be read before the cardinal, as EcrireValeur writes them.
    const uint8_t genre = AFormateur->ReadByte();
    const uint32_t ident = AFormateur->ReadCardinal();
    const TXiClientServeur_ *table = TableDeGenre(genre);
    Valeur(AConteneur) = table ? table->NumeroDeIdentObligatoire(ident) : ident;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongInt(int32_t(FTables.size()));
    for (const TXiClientServeur_ *t : FTables) AFormateur->WriteString(NomTable(t));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter *AFormateur, TClass) {
    // A name takes at least the 4 bytes of its length.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    FTables.clear();
    for (int32_t i = 0; i < n; ++i) {
        const QString nom = AFormateur->ReadString();
        // A nil entry is kept rather than skipped, because the position in the list is the genre.
        FTables.append(nom.isEmpty() ? nullptr : TableDuContexte(AFormateur, nom));
    }
}

void TSerialisateurNumeroEtGenreArticle::SerialiserPourTrace(IFormatter *AFormateur,
                                                             TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    QStringList noms;
    // FChemin starts at the genre, so it is walked backwards to give a name that begins with the
    // parameter, such as AParam.Genre.
    for (int32_t i = FChemin.Nombre() - 1; i >= 0; --i) noms.append(FChemin[i]->Nom);
    Element(AFormateur, QStringLiteral("InfoParametreGenre"),
            [&] { AFormateur->WriteString(noms.join(QLatin1Char('.'))); });
    Element(AFormateur, QStringLiteral("Tables"), [&] {
        for (const TXiClientServeur_ *t : FTables)
            Element(AFormateur, QStringLiteral("Table"),
                    [&] { AFormateur->WriteString(t ? t->NomClasse() : QStringLiteral("NIL")); });
    });
}

// --- Whole row ---

TSerialisateurParametreArticle::TSerialisateurParametreArticle(bool AAutoLiberer)
    : TSerialisateurParametre(AAutoLiberer) {}

TSerialisateurParametreArticle::TSerialisateurParametreArticle(TXiClientServeur_ *ATable)
    : TSerialisateurParametre(true) {
    DefinirTable(ATable);
}

void TSerialisateurParametreArticle::Destroy() {
    FEnregistrement = nullptr;
    FNet = nullptr;
    TSerialisateurParametre::Destroy();
}

// Sets the table and the serialiser of its record together, since copying and sizes use the second
// while holders use the first. ATable must not be nil: its description is read at once.
void TSerialisateurParametreArticle::DefinirTable(TXiClientServeur_ *ATable) {
    FTable = ATable;
    FEnregistrement = TInfoServiceInvocableAuto::CreerSerialisateur(ATable->Description()->Info);
}

ISerialisateurParametre *TSerialisateurParametreArticle::Enregistrement() const {
    // There is nothing to delegate to before a table is set; raising here keeps the copy and size
    // methods from using a nil pointer.
    if (!FEnregistrement) throw Exception(MessageErreurLectureFlux());
    return FEnregistrement.get();
}

TConteneurParametre *TSerialisateurParametreArticle::CreerConteneur(const QString &ANom) {
    return new TConteneurArticle(ANom, FTable->Description());
}

void TSerialisateurParametreArticle::LibererConteneur(TConteneurParametre *AConteneur, bool) {
    delete AConteneur;
}

void TSerialisateurParametreArticle::CopierValeur(const void *ASource, void *ADestination,
                                                  bool ALiberer) {
    Enregistrement()->CopierValeur(ASource, ADestination, ALiberer);
}

void TSerialisateurParametreArticle::FinaliserValeur(void *AAdresse, bool ALiberer) {
    Enregistrement()->FinaliserValeur(AAdresse, ALiberer);
}

int32_t TSerialisateurParametreArticle::TailleValeur() { return Enregistrement()->TailleValeur(); }
int32_t TSerialisateurParametreArticle::Alignement() { return Enregistrement()->Alignement(); }
bool TSerialisateurParametreArticle::EstTypeGere() { return Enregistrement()->EstTypeGere(); }

// Finds the stored form of FTable and keeps it. The NetBase of the context is searched first, then
// the table's own persistence is tried, and if neither has one it raises. Once found, FNet answers
// later calls whatever formatter is passed.
TNetXi *TSerialisateurParametreArticle::NetTable(IFormatter *AFormateur) {
    if (FNet) return FNet.get();
    if (auto *net =
            dynamic_cast<TNetBase *>(ObjetDuContexte(AFormateur, QStringLiteral("NetBase"))))
        for (const TPtr<TCustomNetDonnee> &d : net->NetDonnees())
            if (auto *x = dynamic_cast<TNetXi *>(d.get()); x && x->Table() == FTable) {
                FNet = TPtr<TNetXi>(x);
                return x;
            }
    if (auto *x = dynamic_cast<TNetXi *>(FTable ? FTable->Persistance() : nullptr)) {
        FNet = TPtr<TNetXi>(x);
        return x;
    }
    throw Exception(
        Format(ChargerChaineRessourceTraduite(SerialisateursArticles_RS_SansTableStockee),
               NomTable(FTable)));
}

void TSerialisateurParametreArticle::EcrireValeur(TConteneurParametre *AConteneur,
                                                  IFormatter *AFormateur, TClass, bool) {
    TNetXi *net = NetTable(AFormateur);
    const void *article = AConteneur->FAdresseValeur;
    TPtr<IErreur> erreurs;
    // The conversion fills the stored form's own buffer, which LireValeur uses too, so the write
    // must follow before another row is converted. The row number it asks for is derived from the
    // record: record to identifier, identifier to number.
    net->ConvertirTamponVersNet(erreurs, article, 1,
                                FTable->NumeroDeIdent(FTable->IdentDe(article)));
    if (erreurs) EResultat(TPtr<IResultat>(erreurs.get())).Relancer();
    net->Serialisateur().Ecrire(AFormateur, net->Tampon());
}

void TSerialisateurParametreArticle::LireValeur(TConteneurParametre *AConteneur,
                                                IFormatter *AFormateur, TClass, bool) {
    TNetXi *net = NetTable(AFormateur);
    // The buffer also served earlier rows and is emptied so that none of their values remain.
    net->DescriptionNet()->Vider(net->Tampon());
    net->Serialisateur().Lire(AFormateur, net->Tampon());
    void *article = AConteneur->FAdresseValeur;
    // The record starts from the table's defaults, as a row being read does.
    FTable->Description()->Copier(article,
                                  FTable->ContenuDe(FTable->GetArticle(0, TypeModeAcces::maVide)));
    TPtr<IErreur> erreurs;
    // Applied over the defaults just copied; the reverse order would wipe what was read. On errors
    // the holder has already been changed.
    net->ConvertirTamponDepuisNet(erreurs, article, 0);
    if (erreurs) EResultat(TPtr<IResultat>(erreurs.get())).Relancer();
}

void TSerialisateurParametreArticle::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(NetTable(AFormateur)->Nom());
}

void TSerialisateurParametreArticle::Deserialiser(IFormatter *AFormateur, TClass) {
    const QString nom = AFormateur->ReadString();
    auto *net = dynamic_cast<TNetXi *>(ObjetDuContexte(AFormateur, nom));
    // The cast gives nil for an object of another kind, so one test refuses that and a stored form
    // without a table. Nothing has been assigned yet at this point.
    if (!net || !net->Table())
        throw EListError(Format(
            ChargerChaineRessourceTraduite(SerialisateursArticles_RS_TableStockeeInconnue), nom));
    FNet = TPtr<TNetXi>(net);
    DefinirTable(net->Table());
}

void TSerialisateurParametreArticle::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    // A trace does not search for the stored form: the name stays empty until another method has
    // found it.
    Element(AFormateur, QStringLiteral("NomNetTable"),
            [&] { AFormateur->WriteString(FNet ? FNet->Nom() : QString()); });
}

void DeclarerSerialisateursArticles() {
    TracerModule(QStringLiteral("Initialisation du module SerialisateursArticles."));
    TSerialisateurNumeroArticle::DeclarerMetaInfoClasse();
    TSerialisateurNumeroEtGenreArticle::DeclarerMetaInfoClasse();
    TSerialisateurParametreArticle::DeclarerMetaInfoClasse();
}

// Each method gets a serialiser of its own, all bound to the same table; APath is applied to every
// method named, so each must have a parameter there.
void LierNumerosArticle(TInfoServiceInvocable &AInfo, std::initializer_list<const char *> AMethodes,
                        const char *APath, TXiClientServeur_ *ATable) {
    for (const char *m : AMethodes)
        AInfo.GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QString::fromLatin1(APath),
                                             Creer<TSerialisateurNumeroArticle>(ATable));
}
