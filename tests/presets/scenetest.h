#pragma once

#include <dzscene.h>
#include <dzfigurefactory.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A fresh scene for every test, and a temporary folder for its files.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        dzScene->clear();
        dzScene->setTime(0);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { dzScene->clear(); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};
