#pragma once

#include "core/journaux/EvenementJournal.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QList>
#include <QString>

#include <cstdint>

// The events of the update service's journal: forty-eight classes that differ only by
// their row of one catalogue (their fields, with their kinds, and their text). The XML form
// is the contract with the service: "metainfo", then one attribute per field in catalogue
// order; an absent attribute reads as the empty text.

enum TypeStatutRelancementServiceWindows : uint8_t {
    SRSW_Succes,
    SRSW_Echec,
    SRSW_Exception,
    SRSW_DemarrageLongEnCours
};
// The status of TEvenementEchecServiceNT.
enum TypeStatutEchecArretServiceWindows : uint8_t {
    SEASW_Echec,
    SEASW_Exception,
    SEASW_ArretLongEnCours
};

// How a field is written: strings as they are, integers in decimal, Booleans "True" or
// "False", enumerations by the name of their value.
enum TypeGenreChampEvenementSvcMaj : uint8_t {
    gceTexte,
    gceEntier,   // 32-bit signed
    gceCardinal, // 32-bit unsigned
    gceBooleen,
    gceEnumeration
};

struct TypeChampEvenementSvcMaj {
    const char16_t *Nom = nullptr;
    TypeGenreChampEvenementSvcMaj Genre = gceTexte;
    // The names of an enumeration's values, in order.
    const QList<QString> *Valeurs = nullptr;
};

struct TChaineRessource;

// The texts that are not one template filled with fields.
enum TypeRegleTexteEvenementSvcMaj : uint8_t {
    rteModele,
    rteRelancementService,
    rteEchecArretService,
    rteChangementOptions,
    rteTelechargementLangue
};

// One row of the catalogue.
struct TypeDescriptionEvenementSvcMaj {
    const char16_t *Classe;
    QList<TypeChampEvenementSvcMaj> Champs;
    const TChaineRessource *Texte;
    // The fields that fill the template, in the template's argument order.
    QList<int> Arguments;
    TypeRegleTexteEvenementSvcMaj Regle = rteModele;
};

// The catalogue's row of a class; raises for a name that has none.
const TypeDescriptionEvenementSvcMaj &DescriptionEvenementSvcMaj(const QString &AClasse);
// Every row, in catalogue order.
const QList<TypeDescriptionEvenementSvcMaj> &CatalogueEvenementsSvcMaj();

// The base of the forty-eight classes. Binary form: the fields in catalogue order, strings
// with WriteString, signed integers WriteLongInt, unsigned WriteLongWord, Booleans
// WriteBoolean, enumerations WriteByte.
class TEvenementSvcMaj : public TObjetSerialisable, public IEvenementJournal {
    TAV_INTERFACES(TEvenementSvcMaj, TObjetSerialisable, IEvenementJournal, IFSSerialisableXml)
    TAV_CLASSE(TEvenementSvcMaj, TObjetSerialisable)
public:
    const TypeDescriptionEvenementSvcMaj &Description() const { return FDescription; }

    // A field by its attribute name; raises for a name the class has not.
    QString Texte(const QString &AChamp) const;
    int64_t Nombre(const QString &AChamp) const;
    void SetTexte(const QString &AChamp, const QString &AValeur);
    // Integers, Booleans (0 or 1) and enumerations (the ordinal; the number of values and
    // above stand outside the type).
    void SetNombre(const QString &AChamp, int64_t AValeur);

    QString GetMessage() override;
    void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) override;
    // A signed integer's text must be a 32-bit decimal number (EConvertError otherwise),
    // an unsigned one's fit 32 bits, a Boolean's be a number or "True" / "False"; except
    // "exitCode", which reads a bad text as 0.
    void DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) override;
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

protected:
    TEvenementSvcMaj(bool AAutoLiberer, const TypeDescriptionEvenementSvcMaj &ADescription);

private:
    struct TValeur {
        QString Texte;
        int64_t Nombre = 0;
    };
    int Indice(const QString &AChamp) const;
    QVariant Argument(int AIndice) const;
    QString TexteRegle();

    const TypeDescriptionEvenementSvcMaj &FDescription;
    QList<TValeur> FValeurs;
};

// The classes made from the catalogue, but TEvenementErrConnecWinHttp (below).
#define TAV_EVENEMENTS_SVCMAJ(X)                                                                   \
    X(TEvenementNouvelleVersion)                                                                   \
    X(TEvenementServeurOccupe)                                                                     \
    X(TEvenementPlaceDisponibleInsuffisante)                                                       \
    X(TEvenementFichierNonSigne)                                                                   \
    X(TEvenementFinInstallation)                                                                   \
    X(TEvenementDemInst)                                                                           \
    X(TEvenementRelServNT)                                                                         \
    X(TEvenementStopNT)                                                                            \
    X(TEvenementEchecServiceNT)                                                                    \
    X(TEvenementRelanProc)                                                                         \
    X(TEvenementEffacTele)                                                                         \
    X(TEvenementInstChang)                                                                         \
    X(TEvenementPathProcessus)                                                                     \
    X(TEvenementKillProc)                                                                          \
    X(TEvenementEchecKillProc)                                                                     \
    X(TEvenementDebutInst)                                                                         \
    X(TEvenementArretApp)                                                                          \
    X(TEvenementErrImp)                                                                            \
    X(TEvenementErrPre)                                                                            \
    X(TEvenementErrInstCreatProc)                                                                  \
    X(TEvenementErreurTeleIna)                                                                     \
    X(TEvenementTimeOut)                                                                           \
    X(TEvenementEnreProd)                                                                          \
    X(TEvenementEnreNouvInstProd)                                                                  \
    X(TEvenementEnreMajProd)                                                                       \
    X(TEvenementErrConnex)                                                                         \
    X(TEvenementErrNamedPipeMess)                                                                  \
    X(TEvenementErrNamedPipe)                                                                      \
    X(TEvenementChangOpt)                                                                          \
    X(TEvenementMeillVers)                                                                         \
    X(TEvenementTraceInfo)                                                                         \
    X(TEvenementDossierInaccessible)                                                               \
    X(TEvenementRefusArret)                                                                        \
    X(TEvenementVersionExacte)                                                                     \
    X(TEvenementFinTele)                                                                           \
    X(TEvenementDebTel)                                                                            \
    X(TEvenementClean)                                                                             \
    X(TEvenementPertInter)                                                                         \
    X(TEvenementFermeture)                                                                         \
    X(TEvenementInterOK)                                                                           \
    X(TEvenementDemarrage)                                                                         \
    X(TEvenementChangProx)                                                                         \
    X(TEvenementErrTele)                                                                           \
    X(TEvenementTypeMimeInvalid)                                                                   \
    X(TEvenementErrHttp)                                                                           \
    X(TEvenementErrSoapServeur)                                                                    \
    X(TEvenementTelechargementLangue)

#define TAV_DETAIL_CLASSE_EVENEMENT_SVCMAJ(CLASSE)                                                 \
    class CLASSE : public TEvenementSvcMaj {                                                       \
        TAV_CLASSE_SERIALISABLE(CLASSE, TEvenementSvcMaj)                                          \
    public:                                                                                        \
        explicit CLASSE(bool AAutoLiberer = true)                                                  \
            : TEvenementSvcMaj(AAutoLiberer,                                                       \
                               DescriptionEvenementSvcMaj(QStringLiteral(#CLASSE))) {}             \
    };
TAV_EVENEMENTS_SVCMAJ(TAV_DETAIL_CLASSE_EVENEMENT_SVCMAJ)
#undef TAV_DETAIL_CLASSE_EVENEMENT_SVCMAJ

class TEvenementErrConnecWinHttp : public TEvenementSvcMaj {
    TAV_CLASSE_SERIALISABLE(TEvenementErrConnecWinHttp, TEvenementSvcMaj)
public:
    explicit TEvenementErrConnecWinHttp(bool AAutoLiberer = true);
    // The event of a connection that failed with ACode ("codeErreur").
    explicit TEvenementErrConnecWinHttp(int32_t ACode);
};

// Declares the forty-eight classes' meta-information, and each as a journal event class.
void DeclarerEvenementsSvcMaj();
