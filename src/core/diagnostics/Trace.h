#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QIODevice;
struct IDossierSpecial;

// Diagnostic text written line by line (CRLF, UTF-8 with a byte-order mark in front of the
// first entry) into a file, or into memory when there is no file or it cannot be opened (a
// file is locked while a tracer writes it: a second tracer of the same file writes into
// memory). Lines may carry their number ("[ %5d ] ") and the local time ("dd/mm/yy hh:nn:ss |
// "), and are indented by paragraphs. One tracer belongs to one thread at a time.
class TCustomTraceur {
public:
    using TTraceChangeEvent = std::function<void(TCustomTraceur *ASender, const QString &AChaine)>;

    // An empty name writes into memory.
    explicit TCustomTraceur(const QString &ANomFichier);
    TCustomTraceur(const TCustomTraceur &) = delete;
    TCustomTraceur &operator=(const TCustomTraceur &) = delete;
    virtual ~TCustomTraceur();

    // The process's default tracer, made on the first call: "TraceurParDefaut.log" in the
    // application's folder of ADossierSpecial, else "<program>.log" in the family's folder
    // of the user's state folder. Freed at program end.
    static TCustomTraceur *TraceurParDefaut(IDossierSpecial *ADossierSpecial);

    // The operations answer the text written, empty when nothing was.
    // ATypeParagraphe is for the subclasses.
    virtual QString TracerDebutParagraphe(const QString &ATypeParagraphe,
                                          const QString &ANomParagraphe);
    // Nothing is written for an empty text or an inactive tracer.
    virtual QString TracerChaine(const QString &AChaine);
    virtual QString TracerChaine(const QString &AFormat, const QVariantList &AArguments);
    virtual QString TracerFinParagraphe(const QString &ATypeParagraphe);
    virtual QString TracerAttribut(const QString &ANomAttribut, const QString &AValeur);

    // Empties the output.
    void Effacer();

    bool Actif() const { return FActif; }
    void SetActif(bool AActif) { FActif = AActif; }
    int32_t Indentation() const { return FIndentation; }
    // Never below 0.
    void SetIndentation(int32_t AIndentation);
    int32_t TailleIndent() const { return FTailleIndent; }
    // Between 1 and 8 blanks per level.
    void SetTailleIndent(int32_t ATailleIndent);
    QIODevice *Stream() const { return FStream.get(); }
    uint32_t LigneCourante() const { return FLigneCourante; }
    bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AAvec) { FAvecNumerosDeLigne = AAvec; }
    bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AAvec) { FAvecDateEtHeure = AAvec; }
    void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) {
        FOnTraceChangeEvent = std::move(AEvenement);
    }

private:
    static void LibererTraceurParDefaut();

    bool FActif = true;
    int32_t FIndentation = 0;
    int32_t FTailleIndent = 2;
    std::unique_ptr<QIODevice> FStream;
    uint32_t FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
};

// Indents automatically inside paragraphs.
class TTraceurTexte : public TCustomTraceur {
public:
    using TCustomTraceur::TCustomTraceur;
    QString TracerDebutParagraphe(const QString &ATypeParagraphe,
                                  const QString &ANomParagraphe) override;
    QString TracerFinParagraphe(const QString &ATypeParagraphe) override;
};

// The same operations on a tracer that may be absent: without one they do nothing and
// answer the empty string.
QString TracerDebutParagraphe(TCustomTraceur *ATraceur, const QString &ATypeParagraphe,
                              const QString &ANomParagraphe);
QString TracerChaine(TCustomTraceur *ATraceur, const QString &AChaine);
QString TracerChaine(TCustomTraceur *ATraceur, const QString &AFormat,
                     const QVariantList &AArguments);
QString TracerFinParagraphe(TCustomTraceur *ATraceur, const QString &ATypeParagraphe);
QString TracerAttribut(TCustomTraceur *ATraceur, const QString &ANomAttribut,
                       const QString &AValeur);
